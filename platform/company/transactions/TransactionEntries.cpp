/*
 * Turns paycheck and liability check entries into balanced transactions and records them. Both
 * kinds share a start that sets the header and the source line; item lines follow, and the source
 * amount is then worked out from them. Paychecks also get company lines with their expense side
 * and, for direct deposit, a line that takes over the net pay. Recording reports failures as
 * exceptions.
 */
#include <standin/company/TransactionEntries.h>
#include <standin/company/Transactions.h>

#include <map>
#include <stdexcept>

namespace standin {
namespace {

/// What a paycheck and a liability check have in common.
template <class Entry>
TransTag Begin(const Entry& entry, RecordNumber name) {
    TransTag transaction;
    transaction.GetMaster() = MasterType({.view = entry.view,
                                          .date = entry.date,
                                          .name = name,
                                          .number = entry.number,
                                          .periodBegin = entry.periodBegin});
    transaction.Source() =
        TargType({.account = entry.bankAccount, .thruDate = entry.periodEnd, .check = entry.state});
    return transaction;
}

// The liability account wins when an item has both; the expense account serves items without one.
RecordNumber AccountOf(const CCPayItem& item) {
    const RecordNumber liability = item.GetLiabilityAccount().GetRecNum();
    return liability != 0 ? liability : item.GetExpenseAccount().GetRecNum();
}

TargetData LineOf(const ItemLine& line) {
    return {.payItem = line.item,
            .account = AccountOf(CCPayItem(line.item)),
            .name = line.job,
            .workersCompCode = line.workersCompCode,
            .amount = line.amount,
            .wageBase = line.wageBase,
            .incomeSubjectToTax = line.incomeSubjectToTax,
            .quantity = line.quantity,
            .rate = line.rate,
            .percentageRate = line.percentageRate};
}

// Each company line is offset by an expense, added up per account, so the whole group sums to zero
// and leaves the net pay alone. Lines of -62 and -14.50 on one expense account give a single
// expense line of 76.50.
void AddCompanyLines(TransTag& paycheck, const std::vector<ItemLine>& lines) {
    std::map<RecordNumber, BalType> expenses;
    for (const ItemLine& line : lines) {
        paycheck.AddTarget(LineOf(line));
        BalAddPtr(&expenses[CCPayItem(line.item).GetExpenseAccount().GetRecNum()], BalNegate(line.amount));
    }
    for (const auto& [account, amount] : expenses) paycheck.AddTarget({.account = account, .amount = amount});
}

// The transaction must be balanced beforehand, since the source amount is the net pay. A source of
// -800 becomes a deposit line of -800, and balancing again brings the source to 0.
void DepositNetPay(TransTag& paycheck) {
    const CCPayItem item = CCPayItem::FindSpecialPayItem(SpecialPayItem::DirectDeposit);
    if (!item.IsValid()) throw std::runtime_error("The company has no direct-deposit payroll item.");
    paycheck.AddTarget(LineOf({item.GetRecNum(), paycheck.Source().GetAmount()}));
    paycheck.Balance();
}

// Works on its own copy, which receives the new ids; the header's id is the answer.
TransPtrType RecordOrThrow(TransTag transaction) {
    const Util::Status status = RecordTransaction(transaction);
    if (status.Failed()) throw std::runtime_error(status.Reason());
    return transaction.GetMaster().GetRecNum();
}

}  // namespace

TransTag ToTransaction(const Paycheck& paycheck) {
    TransTag transaction = Begin(paycheck, paycheck.employee);
    // Each missing end of the pay period falls back to the paycheck date on its own.
    if (paycheck.periodBegin.IsZero()) transaction.GetMaster().SetAccrualPeriodBeginDate(paycheck.date);
    if (paycheck.periodEnd.IsZero()) transaction.Source().SetThruDate(paycheck.date);

    for (const ItemLine& line : paycheck.lines) transaction.AddTarget(LineOf(line));
    AddCompanyLines(transaction, paycheck.companyLines);
    transaction.Balance();
    // Comes last because it reads the balanced source amount.
    if (paycheck.isDirectDeposit) DepositNetPay(transaction);
    return transaction;
}

// A missing period end stays empty here; when the check is recorded, its lines then take the
// check's date as their effective date.
TransTag ToTransaction(const LiabilityCheck& check) {
    TransTag transaction = Begin(check, check.payee);
    MasterData& master = transaction.GetMaster().Data();
    master.paymentTemplate = check.paymentTemplate;
    master.periodDescription = check.periodDescription;
    master.isEPayment = check.isEPayment;
    master.settlementDate = check.settlementDate;

    for (const ItemLine& line : check.lines) transaction.AddTarget(LineOf(line));
    transaction.Balance();
    return transaction;
}

TransPtrType Record(const Paycheck& paycheck) { return RecordOrThrow(ToTransaction(paycheck)); }

TransPtrType Record(const LiabilityCheck& check) { return RecordOrThrow(ToTransaction(check)); }

}  // namespace standin
