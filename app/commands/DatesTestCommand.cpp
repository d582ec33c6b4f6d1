/*
 * Runs the library's test of deposit dates, then reads the log in the start-up folder and prints
 * one verdict for each case section.
 */
#include "app/commands/Commands.h"
#include "app/commands/Verdicts.h"

#include <tamsel/liabilities/LiabilityDatesEngine.h>

#include <velquin/base/Folders.h>
#include <velquin/base/IniFile.h>

#include <filesystem>

namespace velhost {
namespace {

void RunDatesTest(Host& /*host*/, const Arguments& /*arguments*/) {
    const Util::TString log = GetStartupDir() + kLiabDatesLogName;
    const bool hasCases = std::filesystem::exists((GetStartupDir() + kLiabDatesCasesName).c_str());
    // An earlier run's results must not pass for this run's.
    if (hasCases) std::filesystem::remove(log.c_str());

    DoLiabDatesEngineTest();
    // Without a cases file the test is still run, but no log is read and the command fails.
    if (!hasCases) throw Failure();

    Verdicts verdicts("cases");
    for (const Util::TString& section : _UtilGetPrivateProfileSectionNames(SIZE_MAX, log)) {
        const Util::TString verdict = _UtilGetPrivateProfileString(section, "Veltest", "", SIZE_MAX, log);
        // TestRunInfo is passed over only when it has no verdict; another section without one is
        // printed as "not run".
        if (verdict.IsEmpty() && section == "TestRunInfo") continue;
        verdicts.Print(verdict.IsEmpty() ? "not run" : verdict.c_str(), section.c_str());
    }
    verdicts.RequireAllPassed();
}

}  // namespace

Command DatesTestCommand() {
    return {"dates-test",
            "Check the deposit schedules against LiabDateCalc.ini of the start-up folder",
            {},
            RunDatesTest};
}

}  // namespace velhost
