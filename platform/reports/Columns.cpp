/*
 * Maps each column id to a style and, where the value can be worked out from a line, to a function
 * that reads it. CellReader asks the supplier first and falls back on that function, passing
 * itself along so that the function can reach the transaction's header, its period end and the
 * signed amount. The reader keeps the last header and the last transaction, which makes
 * consecutive lines of one transaction cheap to read.
 */
#include "reports/Columns.h"

#include "reports/Texts.h"

#include <algorithm>

namespace standin {
namespace {

using Line = const TargType&;
using Reader = CellReader&;
using Cell = ReportCell;

Util::TString DateText(DateType32 date) { return DateToString(date, YearFormat::Long); }

// The beginning comes from the transaction's header and the end from its source line, so this may
// fill both of the reader's caches.
Cell PayPeriodOf(Reader reader, Line line) {
    return DescribeDates({reader.Header(line).periodBegin, reader.PeriodEnd(line)});
}

// The employee is taken from the transaction's name, not from the name on the line.
Cell StateWorkedOf(Reader /*reader*/, Line line) {
    return StateNameFromStateType(CPayrollEmployee(line.Data().transactionName).GetStateWorked());
}

/// The quantity of other items is something else, such as the sales that a commission is paid on.
Cell HoursOf(Reader /*reader*/, Line line) {
    if (line.Data().quantity.IsEmpty()) return {};
    const PayItemType type = line.GetPayItem().GetPayItemType();
    return type == PayItemType::Hourly || type == PayItemType::Salary ? line.Data().quantity : BalType();
}

Cell RateOf(Reader /*reader*/, Line line) {
    const TargetData& data = line.Data();
    // A plain rate wins over a percentage. The percentage is shown only when the plain rate is
    // zero and the percentage is not; if both are zero, the plain rate is returned.
    return data.rate.IsZero() && !data.percentageRate.IsZero() ? data.percentageRate.AsPercentage()
                                                               : data.rate;
}

// Returns a balance rather than a cell because CalculatedTaxOf goes on to multiply by it. Items
// that are not taxes get an empty rate, even if the line has a percentage.
BalType TaxRateOf(Line line) {
    const BalType& rate = line.Data().percentageRate;
    return line.GetPayItem().IsTax() && !rate.IsEmpty() ? rate.AsPercentage() : BalType();
}

Cell EffectiveRateOf(Reader /*reader*/, Line line) {
    // The absolute amount keeps the rate free of the line's sign. An amount of -62 on a wage base
    // of 1000 gives a share of 0.062, which is scaled to 6.2 and shown as a percentage. An empty
    // share is returned before the scaling.
    const BalType share = BalDivide(BalAbs(line.GetAmount()), line.GetWageBase());
    return share.IsEmpty() ? share : BalMultiply(share, BalCreate(100)).AsPercentage();
}

/// With the sign that the report gives a tax owed.
BalType CalculatedTaxOf(Reader reader, Line line) {
    const BalType tax = BalMultiply(line.GetWageBase(), TaxRateOf(line));
    if (tax.IsEmpty()) return tax;
    // The tax is put on a copy of the line so that Amount applies the same reversal to it as to
    // the real line. A rounded tax of 62.00 becomes an amount of -62.00, and Amount turns it back
    // into 62.00 if the item is a reversed one.
    TargType calculated = line;
    calculated.SetAllAmounts(BalNegate(BalRound(tax)));
    return reader.Amount(calculated);
}

Cell TaxDifferenceOf(Reader reader, Line line) {
    const BalType calculated = CalculatedTaxOf(reader, line);
    // Both figures have been through Amount, so their signs agree. If the report shows 60.00 for
    // the line and 62.00 is calculated, the difference is -2.00.
    return calculated.IsEmpty() ? calculated : BalSubtract(reader.Amount(line), calculated);
}

Cell WagesOverLimitOf(Reader /*reader*/, Line line) {
    const BalType& income = line.Data().incomeSubjectToTax;
    // An income of 10000 with a wage base of 7000 leaves 3000 over the limit. Without an income
    // the cell stays empty, whatever the wage base is.
    return income.IsEmpty() ? income : BalSubtract(income, line.GetWageBase());
}

Cell DebitOf(Reader /*reader*/, Line line) {
    // Debit and credit use the stored amount and not the reader's, so a reversed item does not
    // change sides. An amount of -50 gives an empty debit and a credit of 50.
    return line.GetAmount().IsNegative() ? BalType() : line.GetAmount();
}

Cell CreditOf(Reader /*reader*/, Line line) {
    return line.GetAmount().IsNegative() ? BalNegate(line.GetAmount()) : BalType();
}

Cell ClearedOf(Reader /*reader*/, Line line) {
    // Every state other than NotCleared gets the mark.
    return Util::TString(line.Data().cleared == ClearedState::NotCleared ? "" : "X");
}

constexpr CellStyle kText = CellStyle::Text;
constexpr CellStyle kMoney = CellStyle::Money;
constexpr CellStyle kRate = CellStyle::Rate;
using enum ColumnId;

// FindColumn searches this table by id, so the order of the entries has no effect on a report.
// Balance reads the line's own amount, just as Amount does; no running sum is kept here.
constexpr ColumnInfo kColumns[] = {
    {Label, kText},
    {Type, kText, [](Reader, Line line) -> Cell { return ViewTypeName(line.GetViewType()); }},
    {TransactionNumber, kText, [](Reader, Line line) -> Cell { return NumberText(line.GetTransRecNum()); }},
    {Date, kText, [](Reader, Line line) -> Cell { return DateText(line.GetDate()); }},
    {Number, kText, [](Reader reader, Line line) -> Cell { return reader.Header(line).number; }},
    {Name, kText, [](Reader, Line line) -> Cell { return line.GetNonEmptyName().GetQualifiedName(); }},
    {SourceName, kText, [](Reader, Line line) -> Cell { return line.GetTransactionName().GetName(); }},
    {Memo, kText, [](Reader, Line line) -> Cell { return line.GetMemo(); }},
    {StateWorked, kText, StateWorkedOf},
    {PayItem, kText, [](Reader, Line line) -> Cell { return line.GetPayItem().GetName(); }},
    {IncomeSubjectToTax, kMoney, [](Reader, Line line) -> Cell { return line.Data().incomeSubjectToTax; }},
    {WageBase, kMoney, [](Reader, Line line) -> Cell { return line.GetWageBase(); }},
    {WagesOverLimit, kMoney, WagesOverLimitOf},
    {Account, kText, [](Reader, Line line) -> Cell { return line.GetAccount().GetName(); }},
    {WorkersCompCode, kText, [](Reader, Line line) -> Cell { return line.GetWorkersCompCode().GetName(); }},
    {Cleared, kText, ClearedOf},
    {EffectiveDate, kText,
     [](Reader, Line line) -> Cell { return DateText(line.GetPayrollEffectiveDate()); }},
    {Hours, kMoney, HoursOf},
    {EffectiveRate, kRate, EffectiveRateOf},
    {Debit, kMoney, DebitOf},
    {Credit, kMoney, CreditOf},
    {Amount, kMoney, [](Reader reader, Line line) -> Cell { return reader.Amount(line); }},
    {Balance, kMoney, [](Reader reader, Line line) -> Cell { return reader.Amount(line); }},
    {TaxRate, kRate, [](Reader, Line line) -> Cell { return TaxRateOf(line); }},
    {Rate, kRate, RateOf},
    {CalculatedTax, kMoney, [](Reader reader, Line line) -> Cell { return CalculatedTaxOf(reader, line); }},
    {TaxDifference, kMoney, TaxDifferenceOf},
    {PeriodBegin, kText,
     [](Reader reader, Line line) -> Cell { return DateText(reader.Header(line).periodBegin); }},
    {PeriodEnd, kText, [](Reader reader, Line line) -> Cell { return DateText(reader.PeriodEnd(line)); }},
    {PayDate, kText, [](Reader, Line line) -> Cell { return DateText(line.GetDate()); }},
    {PayPeriod, kText, PayPeriodOf},

    // These come from a supplier.
    {OvertimePremium, kMoney},
    {WorkersCompWages, kMoney},
    {WorkersCompRate, kRate},
    {WorkersCompPremium, kMoney},
    {ModificationFactor, kRate},
    {AdjustedPremium, kMoney},
    {CurrentRate, kRate},
    {PreviousRate, kRate},
    {PayChange, kRate},
    {RateComments, kText},
    {AmountPaid, kMoney},
    {FirstName, kText},
    {LastName, kText},
    {AccountNumber, kText},
    {Contribution, kMoney},
};

}  // namespace

const ColumnInfo* FindColumn(ColumnId id) {
    const ColumnInfo* found = std::ranges::find(kColumns, id, &ColumnInfo::id);
    // The pointer leads into a constant table, so callers may keep it for as long as they like.
    return found == std::end(kColumns) ? nullptr : found;
}

const MasterData& CellReader::Header(const TargType& line) {
    // The header is read again only when the transaction changes. The result refers to the cached
    // header, so use it before asking for a line of another transaction.
    if (m_lastHeader.GetRecNum() != line.GetTransRecNum())
        m_lastHeader = MasterType(line.GetTransRecNum(), line.GetViewType());
    return m_lastHeader.Data();
}

DateType32 CellReader::PeriodEnd(const TargType& line) {
    if (line.IsSource()) return line.GetThruDate();
    // The comparison comes first, so the transaction is read only if it is not the one already
    // held. A failed read gives a null date instead of an error.
    if (m_lastTransaction.GetMaster().GetRecNum() != line.GetTransRecNum() &&
        TransTag::ReadTrans(line.GetTransRecNum(), line.GetViewType(), &m_lastTransaction).Failed())
        return NullDate();
    return m_lastTransaction.Source().GetThruDate();
}

}  // namespace standin
