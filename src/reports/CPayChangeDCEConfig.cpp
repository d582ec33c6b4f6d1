/*
 * Publishes two feature switches as constrictors and attaches them to report sections to control
 * their availability. The first GetInstance call creates the single object and registers both
 * constrictors with their states; SetConstrictors and SetStateRetirementConstrictors then refer to
 * them by name. A switch that changes after that first call is not published again.
 */
#include <tamsel/reports/CPayChangeDCEConfig.h>

#include <velquin/base/Switches.h>
#include <velquin/forms/Constrictors.h>

#include <new>

namespace {

bool Constrict(AWellKnownID reports, const Util::TString& constrictor) {
    constexpr auto kDomain = AConstrictorDomain::Availability;
    const ASectionID section = FindSectionByWellKnownID(reports);
    // The second constrictor is inverted, so the section also needs an open company. It is not
    // tried when the first cannot be set.
    return SetConstrictor(section, constrictor, kDomain) &&
           SetConstrictor(section, AConstrictor::NoCompanyOpen, AConstrictorSense::MustNotBeMet, kDomain);
}

}  // namespace

const std::string CPayChangeDCEConfig::STATE_RETIREMENT_REPORT_FEATURE_ENABLED =
    "enableStateRetirementReport";
CPayChangeDCEConfig* CPayChangeDCEConfig::theInstance = nullptr;

CPayChangeDCEConfig* CPayChangeDCEConfig::GetInstance() {
    if (theInstance) return theInstance;
    // A failed allocation leaves the pointer null, so callers can get null and the next call tries
    // again.
    theInstance = new (std::nothrow) CPayChangeDCEConfig;
    if (Util::Ops::Verify(theInstance != nullptr, "theInstance", "PayChangeDCEConfig"))
        theInstance->PublishSwitches();
    return theInstance;
}

void CPayChangeDCEConfig::PublishSwitches() {
    AConstrictorManager* manager = GetVelConstrictorManager();
    // Registration comes first because it is handed the address of the ID that the next call uses.
    manager->RegisterConstrictor(m_payChangeName, "PayChange reports are enabled",
                                 "PayChange reports are not enabled", &m_payChangeId);
    manager->SetConstrictorState(m_payChangeName, m_payChangeId, IsFeaturePayChangeReportAvailable());
    manager->RegisterConstrictor(m_stateRetirementName, "State Retirement reports are enabled",
                                 "State Retirement reports are not enabled", &m_stateRetirementId);
    manager->SetConstrictorState(m_stateRetirementName, m_stateRetirementId,
                                 IsFeatureReportAvailable(STATE_RETIREMENT_REPORT_FEATURE_ENABLED));
}

bool CPayChangeDCEConfig::IsFeaturePayChangeReportAvailable() {
    return IsFeatureReportAvailable("enablePayrollPayChangeReport");
}

bool CPayChangeDCEConfig::IsFeatureReportAvailable(const std::string& key) {
    std::string value;
    FileSystem::DCE::GetValue(key, value);
    // Only "0" switches a feature off: "1", "false" and a value the lookup left empty all count as
    // available.
    return value != "0";
}

bool CPayChangeDCEConfig::SetConstrictors() const {
    return Constrict(AWellKnownID::PayChangeReports, m_payChangeName);
}

bool CPayChangeDCEConfig::SetStateRetirementConstrictors() const {
    return Constrict(AWellKnownID::StateRetirementReports, m_stateRetirementName);
}
