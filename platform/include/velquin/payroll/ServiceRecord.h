#pragma once

#include <velquin/base/Date.h>
#include <velquin/payroll/ServiceFeatures.h>

#include <map>

enum class WKRSubscriptionStatus : std::uint16_t {
    None = 0,
    Subscribed = 1,
    CardRefused = 2,
    Expired = 3,
    Invalid = 4,
    DirectDepositWarning = 5,
    Cancelled = 6,
};

enum class WKRServiceRenewalStatus : std::int32_t {
    DueSoon = 0,
    InGracePeriod = 1,
    Lapsed = 2,
    NoCard = 3,
    CardExpiring = 4,
    CardToConfirm = 5,
    NothingDue = 6,
};

/// A company's payroll subscription, as the payroll service last described it.
class WKRService {
public:
    struct Details {
        FSService kind = FSService::None;
        WKRSubscriptionStatus status = WKRSubscriptionStatus::None;
        WKRServiceRenewalStatus renewalStatus = WKRServiceRenewalStatus::NothingDue;
        std::int32_t agreementType = 0;
        Util::TString serviceKey;
        Util::TString number;
        Util::TString userId;
        Util::TString realmId;
        /// Empty when no tax table is installed.
        Util::TString taxTableVersion;
        DateType32 nextBillDate;
        DateType32 endDate;
        DateType32 cardExpiryDate;
        bool isSample = false;
        /// The features that are included.
        std::map<FSFeature, FeatureStatus> features;

        bool operator==(const Details&) const = default;
    };

    static constexpr std::int32_t kNoFeature = -1;

    explicit WKRService(Details details) : m_details(std::move(details)) {}

    /// A record is of no use until the company has entered its service key.
    bool IsValid() const { return !m_details.serviceKey.IsEmpty(); }

    FSService GetServiceType() const { return m_details.kind; }
    FSService GetServiceLevel() const { return m_details.kind; }
    WKRSubscriptionStatus GetEsSubscriptionStatusVal() const { return m_details.status; }
    std::int32_t GetEsAgreementSubType() const { return m_details.agreementType; }
    const Util::TString& GetEsServiceKey() const { return m_details.serviceKey; }
    const Util::TString& GetEsPayServUserID() const { return m_details.userId; }

    WKRServiceRenewalStatus GetRenewalStatus() const { return m_details.renewalStatus; }
    DateType32 GetCpServiceNextBillDate() const { return m_details.nextBillDate; }
    DateType32 GetEffectiveServiceEndDate() const { return m_details.endDate; }
    DateType32 GetCardExpiryDate() const { return m_details.cardExpiryDate; }

    /// For GetFeatureStatus; kNoFeature when the feature of that code, such as "DD", is not included.
    std::int32_t GetIndexByFeatureCode(const Util::TString& code) const;
    FeatureStatus GetFeatureStatus(std::int32_t index) const;

    const Details& GetDetails() const { return m_details; }
    bool operator==(const WKRService&) const = default;

private:
    Details m_details;
};

using ClassicPayrollService = WKRService;

/// Null when the company has never subscribed, or none is open. Good until the subscription changes.
const ClassicPayrollService* CachedClassicServiceRecord();

WKRServiceRenewalStatus GetSubscriptionRenewalStatus();
/// The company's user id at the payroll service; empty without a subscription.
Util::TString GetPsid();

/// Brings the record up to date. Sends CNotifyPayrollSvcStatusChange if it changed, then
/// CUpdatePayrollCalled.
void UpdatePayrollInfoEx(FSService service);
