/*
 * Answers, for one line of the pay change report, whether it is shown and what its cells hold.
 * Nothing is calculated from paychecks here: the functions find the line's stored row through
 * RowOf, or look into the shared calculator, and turn what they find into an amount or a text. A
 * line without a row gets an empty value.
 */
#include "reports/PayChangeLog.h"

#include <tamsel/reports/CPayRaiseCalcHelper.h>

// What the pay change report shows of each row.

namespace {

constexpr std::uint32_t kMoneyText = 0x10400;

// The state is settled before the rate is read, so only a rate that is Present reaches the money
// formatting.
Util::TString RateText(RateState state, const BalType& rate) {
    switch (state) {
        case RateState::NotAvailable: return "NA";
        case RateState::None: return "-";
        case RateState::Present: break;
    }
    return CPayRaiseCalcHelper::BaltoString(rate, false);
}

}  // namespace

// A line needs both: its paycheck marked true in m_includeTxn, and a result of its own in
// m_results.
bool CPayRaiseCalcHelper::isValidTargetToInclude(std::uint32_t paycheck, std::uint32_t line) {
    const CPayRaiseCalcHelper* calculator = s_pPayRaiseCalcHelper.get();
    if (!calculator) {
        Util::Log(PayChange::kLog)(PayChange::kNoCalculator);
        return false;
    }
    const auto included = calculator->m_includeTxn.find(paycheck);
    return included != calculator->m_includeTxn.end() && calculator->m_results.contains(line) &&
           included->second;
}

bool CPayRaiseCalcHelper::isFirstTransactionRow(std::uint32_t paycheck, std::uint32_t line) {
    if (!s_pPayRaiseCalcHelper) return false;
    return s_pPayRaiseCalcHelper->m_firstLineOfTxn.try_emplace(paycheck, line).first->second == line;
}

BalType CPayRaiseCalcHelper::GetCurrentRate(std::uint32_t line) {
    const PayChkDetails* row = RowOf(line);
    return row ? row->rate : BalType();
}

BalType CPayRaiseCalcHelper::GetTotalAmountPaid(std::uint32_t line) {
    const PayChkDetails* row = RowOf(line);
    return row ? row->amount : BalType();
}

Util::TString CPayRaiseCalcHelper::GetPreviousRate(std::uint32_t line) {
    const PayChkDetails* row = RowOf(line);
    return row ? RateText(row->previousRateState, row->previousRate) : Util::TString();
}

Util::TString CPayRaiseCalcHelper::GetPayChange(std::uint32_t line) {
    const PayChkDetails* row = RowOf(line);
    return row ? RateText(row->payChangeState, row->payChange.AsPercentage()) : Util::TString();
}

Util::TString CPayRaiseCalcHelper::GetRateComments(std::uint32_t line) {
    const PayChkDetails* row = RowOf(line);
    return row ? row->comment : Util::TString();
}

Util::TString CPayRaiseCalcHelper::BaltoString(const BalType& amount, bool withoutSign) {
    return Money2Str(amount, withoutSign ? kMoneyText | kMoneyWithoutSign : kMoneyText);
}
