#pragma once

#include <tamsel/frame/PaneStatus.h>
#include <tamsel/liabilities/UpcomingPayment.h>

#include <velquin/base/Notify.h>
#include <velquin/company/EdList.h>
#include <velquin/company/TransactionEvents.h>
#include <velquin/payroll/ServiceEvents.h>
#include <velquin/windows/Types.h>

#include <memory>
#include <optional>
#include <set>

class CCPayItem;
class TargType;
class IFilingsAndPaymentsModel;

/// Is told whenever the model's payments may have changed.
class TAMSEL_API FilingsAndPaymentsListener {
public:
    virtual ~FilingsAndPaymentsListener() = default;
    virtual void OnFilingsAndPaymentsChanged(IFilingsAndPaymentsModel* model) = 0;
};

/// What the company owes of its scheduled payroll liabilities, and what it has paid.
class TAMSEL_API IFilingsAndPaymentsModel {
public:
    virtual ~IFilingsAndPaymentsModel() = default;

    /// Reads the transactions the first time, and tells the listeners; the model reads nothing before.
    /// `filter` is a rules payment template id, or empty for all. Null dates choose the default period.
    /// Answers GetFailure once built.
    virtual HRESULT InitializeUpcomingPayments(Util::TString filter, DateType32 start, DateType32 end) = 0;
    /// Why the payments are short of lines or wrong until the transactions are read again: the build failed,
    /// or a change could not be followed. S_OK when they are whole. Listeners ask it when told of a change.
    virtual HRESULT GetFailure() = 0;
    /// A payment of a rules template without any transactions, which the caller deletes. Null when the rules
    /// cannot be asked its period.
    virtual UpcomingPayment* GetEmptyUpcomingPayment(Util::TString rulesTemplateId, DateType32 date) = 0;
    /// Those left to pay whose name holds `filter`, case and all. Nothing for an empty filter.
    virtual std::vector<UpcomingPayment*> GetPendingPayments(Util::TString filter) = 0;
    /// Those left to pay, by due date. They stay the model's.
    virtual std::vector<UpcomingPayment*> GetUpcomingPayments() = 0;
    virtual void Test() = 0;
    /// Writes the payments and what was paid to the log.
    virtual void Dump() = 0;
    virtual bool HasInvalidPaymentTemplates() = 0;
    virtual bool HasPaymentTemplatesWithNoSchedule() = 0;
    virtual void AttachListener(FilingsAndPaymentsListener* listener) = 0;
    virtual void DetachListener(FilingsAndPaymentsListener* listener) = 0;
    /// Overdue when a payment is, else Due when one is due today.
    virtual PayrollCenter::Status GetStatus() = 0;
};

/// The model behind the scheduled-liabilities pane. It reads the period's payroll transactions through a
/// live transaction list, files the owed lines into upcoming payments by the file-and-pay rules' periods and
/// due dates, applies the payments made to them, and then follows the company's changes line by line. A
/// change of a payroll item, a payment template or the payroll subscription has it read the transactions
/// again.
class TAMSEL_API FilingsAndPaymentsModel : public IFilingsAndPaymentsModel,
                                           public CNotify<CNotifyDataEdListElement>,
                                           public CNotify<CNotifyDataTransChanged>,
                                           public CNotify<CUpdatePayrollCalled>,
                                           public CNotify<CNotifyPayrollSvcStatusChange> {
public:
    class TAMSEL_LOCAL LiabilityTxList;

    /// How freely a pass of the matching lets a payment made count for the period of an amount owed.
    enum AlgoSequenceType : std::int32_t {
        AlgoExactPeriod = 0,
        AlgoOverlappingPeriod = 1,
        AlgoSamePeriodOfLatestLine = 2,
        AlgoContainingPeriod = 3,
    };

    using Payments = std::map<ScheduledLiabKey, UpcomingPayment*>;
    using PaidRecords = std::set<LiabilitiesPaid*, LiabilitiesPaid::Less>;

    FilingsAndPaymentsModel();
    FilingsAndPaymentsModel(const FilingsAndPaymentsModel&) = delete;
    FilingsAndPaymentsModel& operator=(const FilingsAndPaymentsModel&) = delete;
    ~FilingsAndPaymentsModel() override;

    HRESULT InitializeUpcomingPayments(Util::TString filter, DateType32 start, DateType32 end) override;
    HRESULT GetFailure() override { return m_failure; }
    UpcomingPayment* GetEmptyUpcomingPayment(Util::TString rulesTemplateId, DateType32 date) override;
    std::vector<UpcomingPayment*> GetPendingPayments(Util::TString filter) override;
    std::vector<UpcomingPayment*> GetUpcomingPayments() override;
    void Test() override;
    void Dump() override;
    bool HasInvalidPaymentTemplates() override { return m_invalidPaymentTemplates; }
    bool HasPaymentTemplatesWithNoSchedule() override { return m_templatesWithoutSchedule; }
    void AttachListener(FilingsAndPaymentsListener* listener) override;
    void DetachListener(FilingsAndPaymentsListener* listener) override;
    PayrollCenter::Status GetStatus() override;

    /// Fills the rows: the payments with something left to pay, or also those with nothing.
    void GetAllUpcomingPayments(bool includeZero);
    /// After a change of lines: matches again and tells the listeners.
    void HandleSchedLiabDataChanges();
    void NotifyAll();
    void FollowUpTest();
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    UpcomingPayment* GetLiabPayment(int index) const { return m_rows.at(index); }
    bool GetInitializingTxList() const { return m_initializing; }
    void SetTxListChanged(bool changed) { m_txListChanged = changed; }
    void InitializeCOMFieldsForUpcomingPayments() {}

    /// Earlier due dates first, then by payee.
    static bool Compare(const UpcomingPayment* left, const UpcomingPayment* right);

    /// Whether a line of this item, with this date and major payroll item, counts at all.
    bool IncludeTarget(const CCPayItem& item, DateType32 date, std::uint8_t majorPayItem) const;
    /// An owed line, as opposed to a payment.
    static bool IsTargetALiabOwedTarget(const TargType* line);

    void OnNotify(const CNotifyDataEdListElement* change) override;
    void OnNotify(const CNotifyDataTransChanged* change) override;
    void OnNotify(const CUpdatePayrollCalled* update) override;
    void OnNotify(const CNotifyPayrollSvcStatusChange* change) override;

protected:
    void CalculatePayrollDates();
    void CleanUpData();
    void SetInvalidPaymentTemplates(bool invalid) { m_invalidPaymentTemplates = invalid; }
    void SetPaymentTemplatesNoSchedule(bool noSchedule) { m_templatesWithoutSchedule = noSchedule; }

    void InitializeMatchingAlgo();
    void ExecuteMatchingAlgo(AlgoSequenceType pass);
    bool IsMatchPossible(UpcomingPayment* payment, LiabilitiesPaid* paid, const ScheduledLiabKey& key,
                         const CPaymentTemplate& paidTemplate, AlgoSequenceType pass) const;
    bool DoMatching(UpcomingPayment* payment, LiabilitiesPaid* paid, BalType& amount);
    /// Applies what was paid afresh, in the four passes.
    void MatchLiabOwedWithLiabPaid();

private:
    friend class LiabilityTxList;

    /// What the owner first asked the model to read.
    struct BuildRequest {
        Util::TString filter;
        DateType32 start;
        DateType32 end;
    };

    /// Reads the transactions of the request afresh, and tells the listeners.
    HRESULT Build();
    /// Builds again once built, as the lists that the payments are filed by have changed.
    void Rebuild();
    /// A line could not be followed: the model fails until it is built again, and tells its listeners at the
    /// end of the change.
    void FailFollowing(HRESULT failure);

    /// Keeps a payment or a paid record that has left its container until nothing can point at it.
    void Retire(UpcomingPayment* payment);
    void Retire(LiabilitiesPaid* paid);
    /// Retires every payment and paid record.
    void RetireData();

    Payments m_payments;
    PaidRecords m_paidRecords;
    std::unique_ptr<LiabilityTxList> m_txList;
    DateType32 m_startDate;
    DateType32 m_endDate;
    bool m_txListChanged = false;
    bool m_initializing = false;
    bool m_restrictionsApply = false;
    bool m_invalidPaymentTemplates = false;
    bool m_templatesWithoutSchedule = false;
    std::vector<UpcomingPayment*> m_rows;
    std::vector<FilingsAndPaymentsListener*> m_listeners;
    bool m_built = false;
    HRESULT m_failure = S_OK;
    std::optional<BuildRequest> m_request;

    // Rows and the payments' applied records may point at these until the next matching, or, for the
    // payments, until the listeners have read the payments again.
    std::vector<std::unique_ptr<UpcomingPayment>> m_retiredPayments;
    std::vector<std::unique_ptr<LiabilitiesPaid>> m_retiredPaidRecords;
};
