#pragma once

#include <tamsel/fileandpay/PaymentPeriodAdapters.h>
#include <tamsel/liabilities/FilingsAndPaymentsModel.h>

#include <velquin/company/CTxList.h>

#include <boost/unordered_map.hpp>

/// The payment periods asked of the rules during one build, by payment template and effective date.
using PaymentPeriodCache = boost::unordered_map<std::uint64_t, IPaymentPeriod2Adapter>;

/// The model's live view of the payroll transactions: it files every owed line into the upcoming payments
/// and makes every paid line a paid record, as the lines arrive, change and go.
class FilingsAndPaymentsModel::LiabilityTxList final : public CTxList<ItemInTxListTag> {
public:
    explicit LiabilityTxList(FilingsAndPaymentsModel& model) : m_model(model) {}
    ~LiabilityTxList() override;

    /// Opens the list on the lines of the period whose payment template is scheduled; `filter` names one
    /// rules template, or is empty for all. Every line has been filed by the time it returns.
    HRESULT BuildTxList(DateType32 start, DateType32 end, Payments* payments, PaidRecords* paidRecords,
                        const Util::TString& filter);
    void ForgetServiceFeature() { m_serviceFeatureAsked = false; }

    // Each answers whether the model's data changed.
    bool ProcessTarget(const TargType* line);
    bool RemoveTarget(const TargType* line);
    void OnLiabOwedTargetChanged(const TargType* oldLine, const TargType* newLine);
    void OnLiabPaidTargetChanged(const TargType* oldLine, const TargType* newLine);
    bool ProcessLiabOwedTarget(const TargType* line);
    bool ProcessLiabPaidTarget(const TargType* line);
    bool RemoveLiabOwedTarget(const TargType* line);
    bool RemoveLiabPaidTarget(const TargType* line);
    bool CreateUpcomingPaymentForTarget(const CCPayItem& item, const TargType* line,
                                        const ScheduledLiabKey& key, const IPaymentPeriod2Adapter& period);
    bool AddTargetToUpcomingPayment(UpcomingPayment* payment, const TargType* line, const CCPayItem& item);
    void FillPaymentPeriodRequest(const TargType* line, IPaymentPeriodRequestAdapter& request);

    /// The period and due date of a payment of this template, as the rules answer for the date.
    IPaymentPeriod2Adapter AskPaymentPeriod(IPaymentPeriodRequestAdapter request);

private:
    void OnListRefreshed() override;
    void OnLineAdded(const TxListChange* change) override;
    void OnLineRemoved(const TxListChange* change) override;
    void OnLineChanged(const TxListChange* change) override;

    using LineHandler = bool (LiabilityTxList::*)(const TargType*);
    /// Hands a line that counts to the handler of owed lines or of paid ones.
    bool HandOn(const TargType* line, LineHandler owed, LineHandler paid);
    /// Whether the line counts at all, by its own item, date and major item.
    bool Counts(const TargType* line) const;
    IPaymentPeriod2Adapter PeriodOf(const TargType* line);
    bool CanEPay();

    PaymentPeriodCache m_periodCache;
    /// How many of each payment's owed lines are of each payroll item, by the payment and the item's record
    /// number. An item stays in a payment for as long as it has a line there, whatever its lines come to.
    boost::unordered_map<std::pair<const UpcomingPayment*, int>, int> m_linesOfItem;
    FilingsAndPaymentsModel& m_model;
    Payments* m_payments = nullptr;
    PaidRecords* m_paidRecords = nullptr;
    bool m_serviceFeature = false;
    bool m_serviceFeatureAsked = false;
};

/// The dates that a line's payment is filed under: the rules' or the preferred ones.
struct PeriodDates {
    DateType32 begin;
    DateType32 end;
    DateType32 due;

    static PeriodDates Of(const IPaymentPeriod2Adapter& period, const CPaymentTemplate& payment);
    bool IsComplete() const { return !begin.IsZero() && !end.IsZero() && !due.IsZero(); }
};
