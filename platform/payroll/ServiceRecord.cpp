#include "payroll/ServiceRecord.h"

#include "base/ProcessWide.h"
#include "company/Sql.h"

#include <standin/company/CompanyFile.h>
#include <standin/forms/User.h>
#include <velquin/base/Notify.h>
#include <velquin/payroll/ServiceEvents.h>

using standin::Sql;
using standin::Subscription;

namespace {

constexpr std::pair<const char*, FSFeature> kFeatureCodes[] = {
    {"DD", FSFeature::DirectDeposit},
    {"TAX", FSFeature::TaxService},
};

/// Visits the fields in the order of the columns of payroll_service.
void ForEachColumn(auto& subscription, auto visit) {
    const auto visitAll = [&](auto&... fields) { (visit(fields), ...); };
    visitAll(subscription.kind, subscription.status, subscription.renewalStatus, subscription.agreementType,
             subscription.serviceKey, subscription.number, subscription.userId, subscription.realmId,
             subscription.taxTableVersion, subscription.nextBillDate, subscription.endDate,
             subscription.cardExpiryDate, subscription.isSample);
}

std::optional<WKRService> ReadRecord() {
    Sql row("SELECT * FROM payroll_service");
    if (!row.Step()) return std::nullopt;

    Subscription subscription;
    int column = 0;
    ForEachColumn(subscription, [&]<class Field>(Field& field) { field = row.Get<Field>(column++); });
    for (Sql feature("SELECT feature, status FROM payroll_service_feature"); feature.Step();)
        subscription.features[feature.Get<FSFeature>(0)] = feature.Get<FeatureStatus>(1);
    return WKRService(std::move(subscription));
}

void WriteRecord(const Subscription& subscription) {
    standin::SqlTransaction transaction;
    Sql("DELETE FROM payroll_service").Run();
    Sql("DELETE FROM payroll_service_feature").Run();

    Sql row("INSERT INTO payroll_service VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    ForEachColumn(subscription, [&](const auto& field) { row.Bind(field); });
    row.Run();
    for (const auto& [feature, status] : subscription.features)
        Sql("INSERT INTO payroll_service_feature VALUES (?, ?)", feature, status).Run();
    transaction.Commit();
}

struct RecordCache {
    RecordCache() {
        standin::Guarded([this] { record = ReadRecord(); });
    }

    std::optional<WKRService> record;
};

/// Answers whether the record has changed.
bool ReloadRecord() {
    if (!standin::IsCompanyFileOpen()) return false;
    RecordCache& cache = standin::Connection::Current().Own<RecordCache>();
    const RecordCache before = std::exchange(cache, {});
    return before.record != cache.record;
}

}  // namespace

std::int32_t WKRService::GetIndexByFeatureCode(const Util::TString& code) const {
    for (const auto& [itsCode, feature] : kFeatureCodes)
        if (code == itsCode && m_details.features.contains(feature))
            return static_cast<std::int32_t>(feature);
    return kNoFeature;
}

FeatureStatus WKRService::GetFeatureStatus(std::int32_t index) const {
    const auto found = m_details.features.find(static_cast<FSFeature>(index));
    return found == m_details.features.end() ? FeatureStatus::Inactive : found->second;
}

const ClassicPayrollService* CachedClassicServiceRecord() {
    if (!standin::IsCompanyFileOpen()) return nullptr;
    const std::optional<WKRService>& record = standin::Connection::Current().Own<RecordCache>().record;
    return record ? &*record : nullptr;
}

WKRServiceRenewalStatus GetSubscriptionRenewalStatus() {
    return standin::CurrentSubscription().renewalStatus;
}

Util::TString GetPsid() { return standin::CurrentSubscription().userId; }

// There is no service to ask, so the news is whatever another user has saved in the company file.
void UpdatePayrollInfoEx(FSService /*service*/) {
    standin::TellHostWouldOpen("a connection to the payroll service, to check the subscription");
    if (ReloadRecord()) CNotify<CNotifyPayrollSvcStatusChange>::NotifyAll({});
    CNotify<CUpdatePayrollCalled>::NotifyAll({});
}

const Subscription& standin::CurrentSubscription() {
    const WKRService* record = CachedClassicServiceRecord();
    return record ? record->GetDetails() : ProcessWide<Subscription>();
}

bool standin::IsInForce(WKRSubscriptionStatus status) {
    using enum WKRSubscriptionStatus;
    return status == Subscribed || status == CardRefused || status == DirectDepositWarning;
}

Util::Status standin::SaveSubscription(const Subscription& subscription) {
    Util::Status saved = Guarded([&] { WriteRecord(subscription); });
    if (saved.Succeeded()) {
        ReloadRecord();
        CNotify<CNotifyPayrollSvcStatusChange>::NotifyAll({});
    }
    return saved;
}
