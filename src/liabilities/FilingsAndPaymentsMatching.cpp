// How the payments made are applied to the amounts owed: in four passes, each less strict about the
// period than the one before.

#include <tamsel/liabilities/FilingsAndPaymentsModel.h>

#include <velquin/company/CCPayItem.h>

namespace {

// An amount that was never set counts the same as zero.
bool IsNothing(const BalType& amount) { return amount.IsEmpty() || amount.IsZero(); }

/// Quarters when the template compares periods by quarter, else years.
std::int32_t PeriodOf(DateType32 date, bool byQuarter) {
    // The two kinds of number are not comparable with each other, so both sides of a comparison
    // need the same byQuarter.
    return byQuarter ? DateToQuarter(date) : date.GetYear();
}

}  // namespace

// The order matters: exact matches take their amounts first, and the looser passes share out only
// what is left. Running it again starts afresh, as the set-up undoes the last result.
void FilingsAndPaymentsModel::MatchLiabOwedWithLiabPaid() {
    InitializeMatchingAlgo();
    for (const AlgoSequenceType pass :
         {AlgoExactPeriod, AlgoOverlappingPeriod, AlgoSamePeriodOfLatestLine, AlgoContainingPeriod})
        ExecuteMatchingAlgo(pass);
}

// Puts each payment back to its full amount due and each pay item back to what is owed, and
// forgets the applications on both sides. Without this a second run would deduct the same payments
// twice.
void FilingsAndPaymentsModel::InitializeMatchingAlgo() {
    for (const auto& [key, payment] : m_payments) {
        payment->SetNetAmountDue(payment->GetAmountDue());
        for (auto& [item, amounts] : payment->GetPayItemMap()) amounts.unmatched = amounts.owed;
        payment->GetAppliedLiabPaidVector().clear();
    }
    for (LiabilitiesPaid* paid : m_paidRecords) paid->applications.clear();
    // A retired payment can still be a row until the rows are read again.
    for (const auto& payment : m_retiredPayments) payment->GetAppliedLiabPaidVector().clear();
    // No payment refers to a retired record any more.
    m_retiredPaidRecords.clear();
}

void FilingsAndPaymentsModel::ExecuteMatchingAlgo(AlgoSequenceType pass) {
    for (LiabilitiesPaid* paid : m_paidRecords) {
        const CPaymentTemplate paidTemplate = CCPayItem(paid->payItemRecNum).GetPaymentTemplate();
        BalType amount = paid->amount;
        if (pass != AlgoExactPeriod) {
            // What earlier passes applied is added back to find the open rest. A record of -40
            // with 30 applied leaves -10, and the negation below makes that 10 still to apply. In
            // the exact pass nothing has been applied yet, so the full amount stands.
            for (const auto& [payment, applied] : paid->applications) BalAddPtr(&amount, applied);
            if (IsNothing(amount)) continue;
        }
        amount = BalNegate(amount);

        // Only the payments of the record's own template can match, and the keys put them together.
        const RecordNumber templateRecNum = paidTemplate.GetRecNum();
        // Starts at the first key of the template, the other parts being left at their defaults,
        // and stops at the first key of another template. This relies on the template being the
        // leading part of the key order.
        for (auto entry = m_payments.lower_bound({templateRecNum, {}, {}, {}});
             entry != m_payments.end() && entry->first.paymentTemplate == templateRecNum; ++entry) {
            // One record may be spread over several payments, so the walk goes on until its amount
            // is used up.
            if (IsMatchPossible(entry->second, paid, entry->first, paidTemplate, pass) &&
                DoMatching(entry->second, paid, amount) && IsNothing(amount))
                break;
        }
    }
}

bool FilingsAndPaymentsModel::IsMatchPossible(UpcomingPayment* payment, LiabilitiesPaid* paid,
                                              const ScheduledLiabKey& key,
                                              const CPaymentTemplate& paidTemplate,
                                              AlgoSequenceType pass) const {
    // A payment already settled takes no more, in whichever pass.
    if (IsNothing(payment->GetNetAmountDue())) return false;
    if (key.paymentTemplate != paidTemplate.GetRecNum()) return false;
    const DateType32 begin = payment->GetShownBeginAccrualDate();
    const DateType32 end = payment->GetShownEndAccrualDate();
    const bool byQuarter = paidTemplate.GetPeriodKind() == PaymentPeriodKind::Quarter;
    const auto inSamePeriod = [&] {
        // Compares the payment's latest line with the end of the paid record's period, by quarter
        // or by year as the template says.
        return PeriodOf(payment->GetLatestTxnDate(), byQuarter) ==
               PeriodOf(paid->payrollEffectiveDate, byQuarter);
    };
    switch (pass) {
        case AlgoExactPeriod: return paid->accrualPeriodBegin == begin && paid->payrollEffectiveDate == end;
        case AlgoOverlappingPeriod:
            // Two ranges overlap when each begins no later than the other ends: February 10 to
            // March 15 overlaps March 1 to 31. They must fall in the same quarter or year as well.
            return paid->accrualPeriodBegin <= end && paid->payrollEffectiveDate >= begin && inSamePeriod();
        case AlgoSamePeriodOfLatestLine: return inSamePeriod();
        case AlgoContainingPeriod: {
            const std::int32_t latest = PeriodOf(payment->GetLatestTxnDate(), byQuarter);
            // With quarters, a record from February to August contains a payment whose latest line
            // is in May, since 1 <= 2 <= 3.
            return PeriodOf(paid->accrualPeriodBegin, byQuarter) <= latest &&
                   latest <= PeriodOf(paid->payrollEffectiveDate, byQuarter);
        }
    }
    return true;
}

// Applies as much of the amount as the record's pay item can still take, and lowers the amount by
// that much for the caller. True does not mean that something was applied: it is also returned
// when the payment is settled or lacks the pay item, with the amount unchanged.
bool FilingsAndPaymentsModel::DoMatching(UpcomingPayment* payment, LiabilitiesPaid* paid, BalType& amount) {
    if (IsNothing(payment->GetNetAmountDue())) return true;
    const auto entry = payment->GetPayItemMap().find(paid->payItemRecNum);
    if (entry == payment->GetPayItemMap().end()) return true;
    BalType& unmatched = entry->second.unmatched;
    if (unmatched == BalType()) return false;

    // With 100 unmatched and an amount of 40, 40 is applied, 60 stays unmatched and the amount is
    // used up. With 30 unmatched, 30 is applied and 10 is left for other payments.
    const BalType applied = unmatched >= amount ? amount : unmatched;
    payment->SetNetAmountDue(BalSubtract(payment->GetNetAmountDue(), applied));
    // The application is noted on the record with its amount and, below, on the payment as a link.
    // Later passes and the details window read the amounts from the record.
    paid->applications.emplace_back(payment, applied);
    if (unmatched >= amount) {
        unmatched = BalSubtract(unmatched, amount);
        amount = BalType();
    } else {
        amount = BalSubtract(amount, unmatched);
        unmatched = BalType();
    }
    payment->GetAppliedLiabPaidVector().push_back(paid);
    return true;
}
