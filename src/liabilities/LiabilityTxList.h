#pragma once

#include <tamsel/fileandpay/PaymentPeriodAdapters.h>
#include <tamsel/liabilities/FilingsAndPaymentsModel.h>

#include <velquin/company/CTxList.h>

#include <boost/unordered_map.hpp>

#include <map>
#include <optional>
#include <vector>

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

    /// The period and due date of a payment of this template, as the rules answer for the date. A call that
    /// fails answers null dates, and says why in `result`.
    IPaymentPeriod2Adapter AskPaymentPeriod(IPaymentPeriodRequestAdapter request, HRESULT& result);

private:
    void OnListRefreshed() override;
    void OnListOutOfDate() override;
    void OnLineAdded(const TxListChange* change) override;
    void OnLineRemoved(const TxListChange* change) override;
    void OnLineChanged(const TxListChange* change) override;
    void FollowChange(const TxListChange* change);
    /// Fails the model once a question of the rules has failed while it follows a change.
    void PassOnAskFailure();

    /// Whether the line counts at all, by its own item, date and major item.
    bool Counts(const TargType* line) const;
    /// Keeps a question that failed as the first failure since the build began.
    IPaymentPeriod2Adapter PeriodOf(const TargType* line);
    bool CanEPay();

    /// What a payment's sums do not tell of its owed lines: how many fall on each effective date and how
    /// many are of each payroll item, and its oldest line, so that what the lines left show is known when
    /// one goes.
    struct LinesHeld {
        std::map<DateType32, int> onDate;
        std::map<RecordNumber, int> ofItem;
        TransPtrType oldest = 0;
    };

    /// The key that the line is filed under, or none when the rules give the line no period.
    std::optional<ScheduledLiabKey> KeyOf(const TargType* line);
    void File(const ScheduledLiabKey& key, UpcomingPayment* payment, const TargType* line);
    /// Takes the line, as it was filed, out of the payment of the key, and answers whether it was there.
    bool TakeOut(const ScheduledLiabKey& key, const TargType* line);
    /// A payment is named after the item of its oldest line, whatever order its lines came in.
    static void NameAfterOldest(UpcomingPayment* payment, const ScheduledLiabKey& key, LinesHeld& held);

    PaymentPeriodCache m_periodCache;
    std::map<ScheduledLiabKey, LinesHeld> m_linesHeld;
    FilingsAndPaymentsModel& m_model;
    Payments* m_payments = nullptr;
    PaidRecords* m_paidRecords = nullptr;
    HRESULT m_askFailure = S_OK;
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
