/*
 * Captures payroll sync counters, subscription state and feature state as text when an object is
 * constructed, and writes most of it to the log on request. The constructor runs two fills, one
 * from the company preferences and one from the cached service record; a fill whose source is null
 * returns early and leaves its fields as they were. dump() reads the stored strings alone, so it
 * shows the state at construction, not at the time of the call. Numbers and status values become
 * text during the fills, so dump() needs neither source.
 */
#include <tamsel/diagnostics/PayrollSubscriptionInfo.h>

#include <velquin/base/Strings.h>
#include <velquin/company/Preferences.h>
#include <velquin/payroll/PayrollValidator.h>

#include <string>

namespace PayrollDataSync {
namespace {

constexpr Util::LogChannel kLog{"PayrollSubscriptionInfo", Util::LogLevel::Trace, Util::LogEvent::Diagnostic};

/// At least five digits.
Util::TString Counter(std::uint32_t next) { return Util::FormatString("%5.5u", next); }
// The getter's return type picks the overload: 42 gives "00042" from either, and -7 gives "-00007"
// here. A getter that returned plain int would match both equally well and not compile.
Util::TString Counter(std::int16_t next) { return Util::FormatString("%5.5d", next); }

Util::TString OnOff(FSFeature feature) { return IsFeatureAvailable(feature) ? "ON" : "OFF"; }

// The status value is the index into the table, so the order of the codes must follow the enum's
// values: 3 gives "SEXP", and 7, one past the end, gives the unknown text.
const char* StatusCode(WKRSubscriptionStatus status) {
    constexpr const char* kCodes[] = {"NONE", "SUBS", "SBCC", "SEXP", "SBAD", "SDDW", "SXXX"};
    // Unsigned, so that the one upper bound also catches a negative value: -1 becomes 65535.
    const auto value = static_cast<std::uint16_t>(status);
    return value < std::size(kCodes) ? kCodes[value] : "*** unknown SubStat ***";
}

/// Only direct deposit and the tax service are asked after.
const char* ActivationText(FSFeature feature) {
    if (feature != FSFeature::DirectDeposit && feature != FSFeature::TaxService) return "Unknown";
    constexpr const char* kTexts[] = {"INACTIVE", "APPLIED", "ACTIVE", "TERMINATED", "VERIFIED"};
    // Also used as an index, so kTexts must keep the order of the activation values; 2 reads
    // "ACTIVE".
    const auto value = static_cast<std::uint32_t>(GetFeatureActivationStatus(feature));
    return value < std::size(kTexts) ? kTexts[value] : "Unknown";
}

}  // namespace

PayrollSubscriptionInfo::PayrollSubscriptionInfo() {
    FillFromPreferences();
    FillFromService();
}

void PayrollSubscriptionInfo::FillFromPreferences() {
    const CPayrollDynPrefs* prefs = GetPPayrollDynPrefs();
    // Without the payroll preferences the employer id is skipped too, although it comes from a
    // different handle.
    if (!prefs) return;
    m_localNextPayrollItemId = Counter(prefs->GetLocalNextPayrollItemID());
    m_localNextEmployeeId = Counter(prefs->GetLocalNextEmployeeID());
    m_localNextPayrollTxId = Counter(prefs->GetLocalNextPayrollTxID());
    m_localNextPaycheckId = Counter(prefs->GetLocalNextPayCheckID());
    m_serverNextPayrollItemId = Counter(prefs->GetServerNextPayrollItemID());
    m_serverNextEmployeeId = Counter(prefs->GetServerNextEmployeeID());
    m_serverNextPayrollTxId = Counter(prefs->GetServerNextPayrollTxID());
    m_serverNextPaycheckId = Counter(prefs->GetServerNextPayCheckID());
    m_syncToken = prefs->GetPayServToken();
    if (const PrefsTag* companyPrefs = PrefGetPrefHandle()) m_employerId = companyPrefs->GetEmpID();
}

void PayrollSubscriptionInfo::FillFromService() {
    const ClassicPayrollService* service = CachedClassicServiceRecord();
    // Fetched before the service is tested, so the validator is asked for even when there is no
    // service record. It is owned here and released on return.
    const std::unique_ptr<PayrollValidator> validator = PayrollValidator::GetPayrollValidator();
    if (!service) return;
    // Masked on the way in, so the object does not hold the readable key. The PSID and the sync
    // token are stored whole and masked when dump() prints them.
    m_serviceKey = Masked(service->GetEsServiceKey());
    m_psid = service->GetEsPayServUserID();
    m_serviceType = Util::FormatString("%d", static_cast<int>(service->GetServiceType()));
    m_subType = Util::FormatString("%d", service->GetEsAgreementSubType());
    // A missing validator costs just these two fields; the statuses below are still filled.
    if (validator) {
        m_taxTableVersion = validator->GetCurrentTaxTableVersion();
        m_subscriptionNumber = validator->GetSubscriptionNumber();
    }
    m_subscriptionStatus = StatusCode(service->GetEsSubscriptionStatusVal());
    m_directDepositStatus = ActivationText(FSFeature::DirectDeposit);
    m_taxServiceStatus = ActivationText(FSFeature::TaxService);
    // These two tell whether the feature is available, while the two above tell how far its
    // activation has come.
    m_krd2Status = OnOff(FSFeature::Krd2);
    m_workersCompStatus = OnOff(FSFeature::PayAsYouGoWorkersComp);
}

// Keeps the length and at most the last four characters: "123456789" becomes "*****6789". A value
// of four characters or fewer is starred out completely, since showing four would show it all; an
// empty one stays empty.
Util::TString PayrollSubscriptionInfo::Masked(const Util::TString& secret) {
    std::string masked(secret.View());
    const std::size_t shown = masked.size() > 4 ? 4 : 0;
    std::fill(masked.begin(), masked.end() - static_cast<std::ptrdiff_t>(shown), '*');
    return Util::TString(std::string_view(masked));
}

void PayrollSubscriptionInfo::dump() const {
    const std::string rule(116, '-');
    // Each line names dump() and its own line, not the lambda.
    const auto line = [](const char* format, const Util::TString& value,
                         Util::SourceLocation where = Util::SourceLocation::current()) {
        // The value is the sole argument, so a format passed to this lambda must hold exactly one
        // %s.
        Util::Log(kLog, where)(format, value.c_str());
    };
    for (const char* text : {rule.c_str(), "PAYROLL DATA SYNC DUMP - BEGIN", rule.c_str()})
        Util::Log(kLog)("%s", text);
    line("PSID: %s", Masked(m_psid));
    line("Sync Token No: %s", Masked(m_syncToken));
    line("Local NextEmployeeID: %s", m_localNextEmployeeId);
    line("Local NextPaycheckID: %s", m_localNextPaycheckId);
    line("Local NextPayrollItemID: %s", m_localNextPayrollItemId);
    line("Local NextTransactionID: %s", m_localNextPayrollTxId);
    line("Server NextEmployeeID: %s", m_serverNextEmployeeId);
    line("Server NextPaycheckID: %s", m_serverNextPaycheckId);
    line("Server NextPayrollItemID: %s", m_serverNextPayrollItemId);
    line("Server NextTransactionID: %s", m_serverNextPayrollTxId);
    line("Tax Table No; %s", m_taxTableVersion);
    line("Subscription No: %s", m_subscriptionNumber);
    line("Subscription Status: %s", m_subscriptionStatus);
    line("ServiceType: %s", m_serviceType);
    line("SubType: %s", m_subType);
    Util::Log(kLog)("\t\tPayroll Feature Status");
    line("Tax Service: %s", m_taxServiceStatus);
    line("Direct Deposit: %s", m_directDepositStatus);
    line("KRD2 status: %s", m_krd2Status);
    line("Workers Comp: %s", m_workersCompStatus);
    for (const char* text : {rule.c_str(), "PAYROLL DATA SYNC DUMP - END", rule.c_str()})
        Util::Log(kLog)("%s", text);
}

}  // namespace PayrollDataSync
