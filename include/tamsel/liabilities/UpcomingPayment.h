#pragma once

#include <tamsel/export.h>

#include <velquin/base/Date.h>
#include <velquin/base/Money.h>
#include <velquin/company/CName.h>
#include <velquin/company/CPaymentTemplate.h>
#include <velquin/company/ViewType.h>

#include <map>
#include <tuple>
#include <vector>

class ISubmitMethodAdapter;
struct LiabilitiesPaid;

/// An owed line of a payment, by which a reader can read the line again.
struct TargInfo {
    TransPtrType target = 0;
    TViewType view = TVIEW_NONE;

    friend bool operator==(const TargInfo&, const TargInfo&) = default;
};

/// One payroll liability that the company owes and has not paid in full: the owed lines of one payment
/// template, one accrual period and one due date. The model of scheduled liabilities makes and owns them.
class TAMSEL_API UpcomingPayment {
public:
    /// What is owed of one payroll item.
    struct PayItemAmounts {
        BalType owed;
        /// Blank once the payments made have used it up; blank also before the matching has run.
        BalType unmatched;
        BalType wageBase;
    };
    using PayItemMap = std::multimap<int, PayItemAmounts>;
    using AppliedPayments = std::vector<LiabilitiesPaid*>;

    UpcomingPayment() = default;
    UpcomingPayment(const UpcomingPayment&) = default;
    /// Copies the applied payments as pointers.
    UpcomingPayment& operator=(const UpcomingPayment& other) = default;
    ~UpcomingPayment() = default;

    /// Adds `other` into this payment: amounts, the amounts per item, and the widest period. Changes only
    /// this payment.
    UpcomingPayment& operator+(UpcomingPayment& other);
    UpcomingPayment& operator+=(UpcomingPayment& other) { return *this + other; }

    DateType32 GetBeginAccrualDate() const { return m_beginAccrualDate; }
    DateType32 GetEndAccrualDate() const { return m_endAccrualDate; }
    DateType32 GetDueDate() const { return m_dueDate; }
    DateType32 GetLatestTxnDate() const { return m_latestTxnDate; }
    DateType32 GetPreferredBeginAccrualDate() const { return m_preferredBeginAccrualDate; }
    DateType32 GetPreferredEndAccrualDate() const { return m_preferredEndAccrualDate; }
    DateType32 GetPreferredDueDate() const { return m_preferredDueDate; }
    std::uint32_t GetDueDateDateTime() const { return m_dueDateTime; }
    std::uint32_t GetPreferredDueDateDateTime() const { return m_preferredDueDateTime; }
    BalType GetAmountDue() const { return m_amountDue; }
    BalType GetNetAmountDue() const { return m_netAmountDue; }
    const CName& GetPayableTo() const { return m_payableTo; }
    const CPaymentTemplate& GetPaymentTemplate() const { return m_paymentTemplate; }
    const Util::TString GetPaymentName() const { return m_paymentName; }
    Util::TString GetPeriod() const { return m_period; }
    bool IsChecked() const { return m_checked; }

    /// The period and due date of the schedule that the payment follows.
    DateType32 GetShownBeginAccrualDate() const;
    DateType32 GetShownEndAccrualDate() const;
    DateType32 GetShownDueDate() const;

    PayItemMap& GetPayItemMap() { return m_payItemAmounts; }
    std::vector<TargInfo>& GetTargetsForReport() { return m_lines; }
    AppliedPayments& GetAppliedLiabPaidVector() { return m_appliedPayments; }
    PayItemMap GetPayItemMapCopy() const { return m_payItemAmounts; }
    std::vector<TargInfo> GetTargetsForReportCopy() const { return m_lines; }
    AppliedPayments GetAppliedLiabPaidVectorCopy() const { return m_appliedPayments; }
    std::vector<Util::TString> GetActiveSubmitMethodIDList() const { return m_activeSubmitMethods; }

    // As the host's setters, these answer 0: none can fail.
    std::int32_t SetBeginAccrualDate(DateType32 date) { return Store(m_beginAccrualDate, date); }
    std::int32_t SetEndAccrualDate(DateType32 date) { return Store(m_endAccrualDate, date); }
    std::int32_t SetDueDate(DateType32 date) { return Store(m_dueDate, date); }
    std::int32_t SetLatestTxnDate(DateType32 date) { return Store(m_latestTxnDate, date); }
    std::int32_t SetPreferredBeginAccrualDate(DateType32 date) {
        return Store(m_preferredBeginAccrualDate, date);
    }
    std::int32_t SetPreferredEndAccrualDate(DateType32 date) {
        return Store(m_preferredEndAccrualDate, date);
    }
    std::int32_t SetPreferredDueDate(DateType32 date) { return Store(m_preferredDueDate, date); }
    std::int32_t SetDueDateDateTime(std::uint32_t dateTime) { return Store(m_dueDateTime, dateTime); }
    std::int32_t SetPreferredDueDateDateTime(std::uint32_t dateTime) {
        return Store(m_preferredDueDateTime, dateTime);
    }
    std::int32_t SetAmountDue(const BalType& amount) { return Store(m_amountDue, amount); }
    std::int32_t SetNetAmountDue(const BalType& amount) { return Store(m_netAmountDue, amount); }
    std::int32_t SetPayableTo(const CName& payee) { return Store(m_payableTo, payee); }
    std::int32_t SetPaymentTemplate(const CPaymentTemplate& payment) {
        return Store(m_paymentTemplate, payment);
    }
    std::int32_t SetPaymentName(const Util::TString& name) { return Store(m_paymentName, name); }
    std::int32_t SetChecked(bool checked) { return Store(m_checked, checked); }
    void SetPeriod(const Util::TString& period) { m_period = period; }
    void SetActiveSubmitMethodIDList(std::vector<Util::TString> ids) {
        m_activeSubmitMethods = std::move(ids);
    }

    // These ask the file-and-pay rules. When they cannot be had, the answers are empty or false.
    Util::TString GetAgencyID();
    Util::TString GetJurisdictionID();
    ISubmitMethodAdapter GetSubmitMethod(Util::TString id);
    /// Never for a user-defined template, nor while the component cannot file and pay together.
    bool MustSubmitWithForm();
    /// The form template that the payment goes with, or empty.
    Util::TString GetFormSubmittedWith();
    bool IsEPayment() const;
    /// An e-payment that goes with a form.
    bool IsEFPTPayment();
    /// "E-pay/file", "E-pay" or "Check", in a new array that the caller deletes.
    char* GetUIMethod();

private:
    template <class Field, class Value>
    static std::int32_t Store(Field& field, const Value& value) {
        field = value;
        return 0;
    }

    DateType32 m_beginAccrualDate;
    DateType32 m_endAccrualDate;
    DateType32 m_dueDate;
    std::uint32_t m_dueDateTime = 0;
    std::uint32_t m_preferredDueDateTime = 0;
    DateType32 m_latestTxnDate;
    BalType m_amountDue;
    BalType m_netAmountDue;
    CName m_payableTo;
    CPaymentTemplate m_paymentTemplate;
    PayItemMap m_payItemAmounts;
    std::vector<TargInfo> m_lines;
    AppliedPayments m_appliedPayments;
    bool m_checked = false;
    Util::TString m_period = "N/A";
    Util::TString m_paymentName;
    std::vector<Util::TString> m_activeSubmitMethods;
    DateType32 m_preferredBeginAccrualDate;
    DateType32 m_preferredEndAccrualDate;
    DateType32 m_preferredDueDate;
};

/// One line of a payment already made: a liability check, an adjustment, a prior payment.
struct TAMSEL_API LiabilitiesPaid {
    using Application = std::pair<UpcomingPayment*, BalType>;

    TransPtrType targetRecNum = 0;
    TViewType viewType = TVIEW_NONE;
    TransPtrType transactionRecNum = 0;
    DateType32 payrollEffectiveDate;
    DateType32 transactionDate;
    std::int32_t payItemRecNum = 0;
    /// Negative for a payment.
    BalType amount;
    std::uint8_t majorPayItem = 0;
    CName name;
    /// What of it went to which payments, in the order applied.
    std::vector<Application> applications;
    DateType32 accrualPeriodBegin;
    bool hasNoPaymentTemplate = false;

    /// The part of it that went to `payment`.
    BalType AppliedTo(const UpcomingPayment* payment) const;

    /// The set's order. The line comes last, so that two equal lines of one check are both kept.
    struct Less {
        bool operator()(const LiabilitiesPaid* left, const LiabilitiesPaid* right) const;
    };
};

/// Names one upcoming payment.
struct TAMSEL_API ScheduledLiabKey {
    std::int32_t paymentTemplate = 0;
    DateType32 periodBegin;
    DateType32 periodEnd;
    DateType32 dueDate;

    /// By template, then due date, then period.
    friend bool operator<(const ScheduledLiabKey& left, const ScheduledLiabKey& right) {
        return std::tie(left.paymentTemplate, left.dueDate, left.periodBegin, left.periodEnd) <
               std::tie(right.paymentTemplate, right.dueDate, right.periodBegin, right.periodEnd);
    }
};
