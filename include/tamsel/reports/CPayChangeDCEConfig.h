#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>

#include <string>

/// The remote switches of the pay change report and of the state retirement reports. A switch is read anew
/// for every question; its constrictor keeps the value that it had when this object was made.
class TAMSEL_API CPayChangeDCEConfig {
public:
    static const std::string STATE_RETIREMENT_REPORT_FEATURE_ENABLED;

    /// The first call registers both constrictors with the host.
    static CPayChangeDCEConfig* GetInstance();

    static bool IsFeaturePayChangeReportAvailable();
    /// A switch is off only when its value is "0".
    static bool IsFeatureReportAvailable(const std::string& key);
    bool ReportsConditionMet() const { return IsFeaturePayChangeReportAvailable(); }

    // These attach a constrictor to the host's section for its reports.
    bool SetConstrictors() const;
    bool SetStateRetirementConstrictors() const;

private:
    CPayChangeDCEConfig() = default;

    void PublishSwitches();

    static CPayChangeDCEConfig* theInstance;

    std::uint32_t m_payChangeId = 0;
    std::uint32_t m_stateRetirementId = 0;
    Util::TString m_payChangeName = "PayChangeReportsAllowed";
    Util::TString m_stateRetirementName = "StateRetirementReportlReportsAllowed";
};
