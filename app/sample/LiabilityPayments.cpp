#include "app/sample/Aspects.h"
#include "app/sample/Names.h"

#include <tamsel/liabilities/FilingsAndPaymentsModel.h>

#include <standin/company/TransactionEntries.h>

namespace velhost::sample {
namespace {

/// What fell due in these last days is still owed, and so overdue.
constexpr std::int32_t kDaysLeftUnpaid = 35;
/// A payment is made this many days before it is due.
constexpr std::int32_t kDaysPaidEarly = 3;

/// Pays what is owed of a payment, as its template says: electronically or by check.
void Pay(UpcomingPayment& payment, RecordNumber bank) {
    std::vector<standin::ItemLine> lines;
    for (const auto& [item, amounts] : payment.GetPayItemMap())
        if (!amounts.unmatched.IsZero()) lines.push_back({.item = item, .amount = amounts.unmatched});
    if (lines.empty()) return;
    const bool isEPayment = payment.IsEPayment();
    const DateType32 due = payment.GetShownDueDate();
    standin::Record(standin::LiabilityCheck{.payee = payment.GetPayableTo().GetRecNum(),
                                            .date = DateSub(due, kDaysPaidEarly),
                                            .lines = std::move(lines),
                                            .periodBegin = payment.GetShownBeginAccrualDate(),
                                            .periodEnd = payment.GetShownEndAccrualDate(),
                                            .bankAccount = bank,
                                            .paymentTemplate = payment.GetPaymentTemplate().GetRecNum(),
                                            .periodDescription = payment.GetPeriod(),
                                            .isEPayment = isEPayment,
                                            .settlementDate = isEPayment ? due : DateType32(),
                                            .view = isEPayment ? TVIEW_EFPLIABCHECK : TVIEW_LIABCHECK});
}

}  // namespace

void AddLiabilityPayments(const Plan& plan) {
    const RecordNumber bank = Named<CAccnt>(kChecking);
    // Read from the quarter of the first payroll on: the model's own period reaches back only a year and a
    // quarter, and would leave what is older unpaid for good.
    FilingsAndPaymentsModel model;
    model.InitializeUpcomingPayments({}, QuarterToDate(DateToQuarter(plan.PeriodBegin(0)), PeriodDay::First),
                                     HighDate());
    // Paid oldest first, each check against what the ones before have left.
    for (UpcomingPayment* payment : model.GetUpcomingPayments())
        if (payment->GetShownDueDate() < DateSub(plan.today, kDaysLeftUnpaid)) Pay(*payment, bank);
}

}  // namespace velhost::sample
