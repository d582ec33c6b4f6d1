#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>

// The self-test's files, in the host's start-up folder. examples/LiabDateCalc.ini shows their form.
inline constexpr const char* kLiabDatesCasesName = "LiabDateCalc.ini";
inline constexpr const char* kLiabDatesLogName = "LiabDateCalc.log";

/// The self-test of the deposit schedules.
class TAMSEL_API LiabilityDatesEngine {
public:
    virtual ~LiabilityDatesEngine() = default;

    /// The log is a copy of the cases, with the computed dates and a verdict added to each.
    void RunLiabDatesEngineTest(const Util::TString& iniPath, const Util::TString& logPath);
};

/// Runs the self-test on the files of the start-up folder, and tells the user where the results are.
TAMSEL_API void DoLiabDatesEngineTest();
