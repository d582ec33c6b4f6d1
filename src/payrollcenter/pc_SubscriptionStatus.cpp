#include "payrollcenter/pc_SubscriptionStatus.h"

#include <tamsel/payrollcenter/CDashSubscriptionStatus.h>
#include <tamsel/payrollcenter/DateChangedTimer.h>

#include <velquin/base/Clock.h>
#include <velquin/base/Notify.h>
#include <velquin/company/CompanyEvents.h>
#include <velquin/company/Preferences.h>
#include <velquin/payroll/ServiceGuide.h>

namespace {

constexpr std::pair<SubscriptionCode, SubscriptionSummary> kByStatusCode[] = {
    {SubscriptionCode::Active, Summary::kActive},
    {SubscriptionCode::ActiveWithWarning, Summary::kActive},
    {SubscriptionCode::CardRefused, Summary::kCardRefused},
    {SubscriptionCode::Expired, Summary::kExpired},
    {SubscriptionCode::Invalid, Summary::kInvalid},
    {SubscriptionCode::Cancelled, Summary::kCancelled},
    {SubscriptionCode::NotSubscribed, Summary::kNotSubscribed},
};

constexpr std::pair<WKRServiceRenewalStatus, SubscriptionSummary> kByRenewalStatus[] = {
    {WKRServiceRenewalStatus::DueSoon, Summary::kRenewalDueSoon},
    {WKRServiceRenewalStatus::InGracePeriod, Summary::kInGracePeriod},
    {WKRServiceRenewalStatus::Lapsed, Summary::kLapsed},
    {WKRServiceRenewalStatus::NoCard, Summary::kNoCard},
    {WKRServiceRenewalStatus::CardExpiring, Summary::kCardExpiring},
    {WKRServiceRenewalStatus::CardToConfirm, Summary::kCardToConfirm},
};

/// The first that holds counts.
constexpr std::pair<PSStatus, SubscriptionSummary> kByTaxServiceStatus[] = {
    {PSStatus::Verified, Summary::kTaxServiceVerified},
    {PSStatus::Applied, Summary::kTaxServiceApplied},
    {PSStatus::Terminated, Summary::kCancelled},
    {PSStatus::Inactive, Summary::kTaxServiceInactive},
};

bool DependsOnRenewal(SubscriptionCode code) {
    return code == SubscriptionCode::Active || code == SubscriptionCode::CardRefused ||
           code == SubscriptionCode::Expired;
}

bool HasCardExpired(const ClassicPayrollService& record) {
    const DateType32 expiry = record.GetCardExpiryDate();
    return !expiry.IsZero() && expiry < GetSystemDate();
}

/// "Enhanced" of "Velquin Enhanced Payroll"; the whole of a name that has not both words in that order.
Util::TString EditionOf(const Util::TString& serviceName, const Util::TString& brand) {
    constexpr std::string_view kProduct = "Velquin";
    const std::string_view name = serviceName.View();
    const std::size_t product = name.find(kProduct);
    const std::size_t payroll = name.find("Payroll", product);
    if (payroll == std::string_view::npos) return serviceName;

    const std::size_t first = product + kProduct.size() + 1;
    if (payroll <= first || payroll - first > CSubscriptionStatus::kTextSize) return brand;
    return Util::TString(name.substr(first, payroll - 1 - first));
}

}  // namespace

class CSubscriptionStatus::CFilePreOpenAndCloseNotifyHandler final
    : public CNotify<CNotifyDataSystemInit>,
      public CNotify<CNotifyDataAboutToCloseSystem> {
    void OnNotify(const CNotifyDataSystemInit* /*opened*/) override {
        Util::Log(kSubscriptionLog)(
            "CFilePreOpenAndCloseNotifyHandler::CNotifyDataSystemInit::OnNotify is called");
        needToRebuildStatus = true;
    }
    void OnNotify(const CNotifyDataAboutToCloseSystem* /*closing*/) override {
        Util::Log(kSubscriptionLog)(
            "CFilePreOpenAndCloseNotifyHandler::CNotifyDataAboutToCloseSystem::OnNotify is called");
        needToRebuildStatus = false;
    }
};

class CSubscriptionStatus::SystemTimeChanged final : public CNotify<CSystemTimeChange> {
    void OnNotify(const CSystemTimeChange* /*change*/) override {
        Util::Log(kSubscriptionLog)("SystemTimeChanged::OnNotify is called");
        RefreshSubscriptionForNewDay();
    }
};

void RefreshSubscriptionForNewDay() {
    CSubscriptionStatus::GetInstance()->ResetRefreshTimer();
    CDashSubscriptionStatus::RefreshLivePane(/*rebuild=*/true);
}

const ClassicPayrollService* ValidServiceRecord() {
    const ClassicPayrollService* record = CachedClassicServiceRecord();
    return record && record->IsValid() ? record : nullptr;
}

CSubscriptionStatus* CSubscriptionStatus::pSubscriptionStatus = nullptr;
bool CSubscriptionStatus::needToRebuildStatus = false;

CSubscriptionStatus* CSubscriptionStatus::GetInstance() {
    if (!pSubscriptionStatus) {
        static CSubscriptionStatus instance;
        pSubscriptionStatus = &instance;
    }
    pSubscriptionStatus->RebuildIfNeeded();
    return pSubscriptionStatus;
}

WKRServiceRenewalStatus CSubscriptionStatus::GetClassicServiceRenewalStatus() {
    const ClassicPayrollService* record = ValidServiceRecord();
    return record ? record->GetRenewalStatus() : WKRServiceRenewalStatus::NothingDue;
}

CSubscriptionStatus::CSubscriptionStatus()
    : m_timer(std::make_shared<DateChangedTimer>()),
      m_fileHandler(std::make_shared<CFilePreOpenAndCloseNotifyHandler>()),
      m_timeHandler(std::make_shared<SystemTimeChanged>()) {
    Util::Log(kSubscriptionLog)("CSubscriptionStatus::CSubscriptionStatus is called");
    Rebuild();
    ResetRefreshTimer();
}

CSubscriptionStatus::~CSubscriptionStatus() {
    Util::Log(kSubscriptionLog)("CSubscriptionStatus::~CSubscriptionStatus is called");
    pSubscriptionStatus = nullptr;
    needToRebuildStatus = false;
}

void CSubscriptionStatus::Rebuild() {
    Util::Log(kSubscriptionLog)("CSubscriptionStatus::Rebuild with needToRebuildStatus = %d",
                                needToRebuildStatus);
    needToRebuildStatus = false;

    Apply(Summary::kUnexamined);
    m_isValidated = m_isApplied = m_isVerified = false;
    m_isActive = true;
    if (IsCompanySample()) return Apply(Summary::kSampleCompany);

    PayrollSubscriptionStatus();
    TaxTableStatus();
}

void CSubscriptionStatus::RebuildIfNeeded() {
    if (needToRebuildStatus) Rebuild();
}

void CSubscriptionStatus::TaxTableStatus() {
    if (m_overallStatus == SubscriptionStatusIndicatorType::Good && !CTaxTable::GetTaxTable())
        Apply(Summary::kNoTaxTable);
}

void CSubscriptionStatus::ResetRefreshTimer() { m_timer->ResetTimer(); }

void CSubscriptionStatus::PayrollSubscriptionStatus() {
    namespace Guide = EmployeeManagement::ServicesGuide;
    const EmployeeManagement::ServiceLevel level{WhatClassicService()};
    m_serviceName = Guide::GetWKRServiceName(level);
    if (Guide::GetWKRBrandName(level, m_shortServiceName) != 0)
        m_shortServiceName = EditionOf(m_serviceName, m_shortServiceName);

    MapStatusCodeToAction(PayrollValidator::GetPayrollValidator()->GetStatusCode());
    if (IsFeatureIncluded(FSFeature::TaxService)) return TaxServiceStatus();

    if (level.kind == FSService::Disk) m_linkAction = SubscriptionStatusLinkActionType::Information;
    const CPayrollDynPrefs* preferences = GetPPayrollDynPrefs();
    m_isValidated = !(preferences && preferences->GetPAYSUP());
    if (!m_isValidated) Apply(Summary::kNotValidated);
}

void CSubscriptionStatus::MapStatusCodeToAction(SubscriptionCode code) {
    if (DependsOnRenewal(code) && GetServiceStatusInfoBasedOnRenewalStatus()) {
        const bool warnsOfExpiry =
            code == SubscriptionCode::Active && m_displayTextID == Summary::kCardExpiring.displayText;
        if (warnsOfExpiry && HasCardExpired(*ValidServiceRecord())) Apply(Summary::kCardExpired);
        return;
    }
    for (const auto& [itsCode, summary] : kByStatusCode)
        if (itsCode == code) return Apply(summary);
    m_linkAction = SubscriptionStatusLinkActionType::Account;
    m_alertType = PayrollSubscriptionAlertType::None;
}

bool CSubscriptionStatus::GetServiceStatusInfoBasedOnRenewalStatus() {
    const WKRServiceRenewalStatus renewal = GetClassicServiceRenewalStatus();
    for (const auto& [status, summary] : kByRenewalStatus) {
        if (status != renewal) continue;
        Apply(summary);
        return true;
    }
    return false;
}

void CSubscriptionStatus::TaxServiceStatus() {
    m_isApplied = PSTestServiceStatus(PSService::TaxService, PSStatus::Applied);
    m_isVerified = PSTestServiceStatus(PSService::TaxService, PSStatus::Verified);
    for (const auto& [status, summary] : kByTaxServiceStatus)
        if (PSTestServiceStatus(PSService::TaxService, status)) return Apply(summary);
}

void CSubscriptionStatus::Apply(const SubscriptionSummary& summary) {
    m_overallStatus = summary.indicator;
    m_displayTextID = summary.displayText;
    m_linkTextID = summary.linkText;
    m_linkAction = summary.linkAction;
    m_alertType = summary.alert;
}
