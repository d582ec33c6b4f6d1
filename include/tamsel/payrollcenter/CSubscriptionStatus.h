#pragma once

#include <tamsel/export.h>

#include <velquin/payroll/PayrollValidator.h>

#include <memory>

enum class SubscriptionStatusIndicatorType : std::int32_t { Good = 0, RedAlert = 1, Notice = 2 };

/// Where the link beside the status leads.
enum class SubscriptionStatusLinkActionType : std::int32_t {
    Information = 0,
    Account = 1,
    PayrollOptions = 2,
    AssistedSignup = 3,
    PayrollSetup = 4,
    Billing = 5,
    Renewal = 6,
};

enum class PayrollSubscriptionAlertType : std::int32_t {
    Card = 1,
    Expired = 2,
    Lapsed = 3,
    Account = 4,
    None = 999,
};

class DateChangedTimer;
struct SubscriptionSummary;

/// The state of the payroll subscription, as the user is to see it. It keeps itself current across midnight
/// and when another company is opened. A copy shares the timer and the receivers that see to that.
class TAMSEL_API CSubscriptionStatus {
public:
    /// The size of a service's name and of a display text, the terminator included.
    static constexpr int kTextSize = 150;
    static constexpr int kToolTipSize = 256;

    /// Made on first use, and rebuilt first when a company was opened since.
    static CSubscriptionStatus* GetInstance();
    /// NothingDue without a valid service record.
    static WKRServiceRenewalStatus GetClassicServiceRenewalStatus();

    CSubscriptionStatus(const CSubscriptionStatus&) = default;
    CSubscriptionStatus& operator=(const CSubscriptionStatus&) = default;

    void Rebuild();
    void RebuildIfNeeded();
    /// Turns a good status into a notice when no tax table is installed.
    void TaxTableStatus();
    void ResetRefreshTimer();

    SubscriptionStatusIndicatorType GetOverallStatus() const { return m_overallStatus; }
    bool IsRedAlert() const { return m_overallStatus == SubscriptionStatusIndicatorType::RedAlert; }
    std::uint16_t GetDisplayTextID() const { return m_displayTextID; }
    std::uint16_t GetLinkTextID() const { return m_linkTextID; }
    SubscriptionStatusLinkActionType GetLinkAction() const { return m_linkAction; }
    PayrollSubscriptionAlertType GetAlertType() const { return m_alertType; }
    bool GetIsValidated() const { return m_isValidated; }
    bool GetIsApplied() const { return m_isApplied; }
    bool GetIsVerified() const { return m_isVerified; }
    bool GetIsActive() const { return m_isActive; }
    DateChangedTimer* GetTimer() const { return m_timer.get(); }

    // These cut their text to fit `length` bytes, the terminator included.
    void GetDisplayText(char* buffer, int length) const;
    void GetLinkText(char* buffer, int length) const;
    void GetPayStatusToolTipText(char* buffer, int length) const;
    /// Needs kTextSize bytes. A null buffer is left alone.
    void GetServiceTypeText(char* buffer) const;

    /// "NONE", "MANUAL", "DIY" or "ASSISTED"; empty for a service that is not known.
    Util::TString GetPayrollSubscriptionType() const;

private:
    class TAMSEL_LOCAL CFilePreOpenAndCloseNotifyHandler;
    class TAMSEL_LOCAL SystemTimeChanged;

    CSubscriptionStatus();
    ~CSubscriptionStatus();

    void PayrollSubscriptionStatus();
    void MapStatusCodeToAction(SubscriptionCode code);
    bool GetServiceStatusInfoBasedOnRenewalStatus();
    void TaxServiceStatus();
    void Apply(const SubscriptionSummary& summary);

    static CSubscriptionStatus* pSubscriptionStatus;
    static bool needToRebuildStatus;

    SubscriptionStatusIndicatorType m_overallStatus{};
    std::uint16_t m_displayTextID = 0;
    std::uint16_t m_linkTextID = 0;
    SubscriptionStatusLinkActionType m_linkAction{};
    Util::TString m_serviceName;
    Util::TString m_shortServiceName;
    bool m_isValidated = false;
    bool m_isApplied = false;
    bool m_isVerified = false;
    bool m_isActive = false;
    PayrollSubscriptionAlertType m_alertType = PayrollSubscriptionAlertType::None;
    std::shared_ptr<DateChangedTimer> m_timer;
    std::shared_ptr<CFilePreOpenAndCloseNotifyHandler> m_fileHandler;
    std::shared_ptr<SystemTimeChanged> m_timeHandler;
};
