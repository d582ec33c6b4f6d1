/*
 * Runs the payment schedules against cases in an INI file and writes the outcome to a log. The log
 * begins as a copy of the cases, and each case then adds its computed dates and verdict to its own
 * section there. Inputs are read from the original file throughout. An optional leading section
 * holds the time of the run and the overall result.
 */
#include <tamsel/liabilities/LiabilityDatesEngine.h>
#include <tamsel/liabilities/PaymentScheduleFactory.h>

#include <velquin/base/Clock.h>
#include <velquin/base/Folders.h>
#include <velquin/base/IniFile.h>
#include <velquin/base/Strings.h>
#include <velquin/forms/Messages.h>
#include <velquin/windows/Files.h>

#include <charconv>

using LiabilityPayment::PaymentScheduleType;
using Util::TString;

namespace {

constexpr const char* kSource = "liabilitydatesengine";
constexpr Util::TextId kCasesMissingText{10200, 479};
constexpr Util::TextId kTestFinishedText{10260, 250};

constexpr const char* kRunInfoSection = "TestRunInfo";
constexpr std::size_t kSectionNamesSize = 32000;

struct ScheduleDates {
    DateType32 accrualStart;
    DateType32 accrualEnd;
    DateType32 paymentDue;

    // A case passes only when all three dates agree.
    bool operator==(const ScheduleDates&) const = default;
};

/// One section of the INI file.
class TestCase {
public:
    TestCase(TString section, TString iniPath)
        : m_section(std::move(section)), m_iniPath(std::move(iniPath)) {}

    // Builds the schedule from the case's type number and runs it on the transaction date. A type
    // for which the factory gives no schedule yields default dates.
    ScheduleDates Computed() const {
        const auto type = static_cast<PaymentScheduleType>(Number("paymentschedule"));
        PaymentSchedule* schedule = PaymentScheduleFactory().Create(type);
        if (!schedule) return {};

        const int day = Number("day");
        const bool takesDueDate = type == PaymentScheduleType::CustomAnnual;
        // The annual custom schedule takes its due day and month from a date, and the year 0 is a
        // filler because the schedule sets the year itself. The others get the day alone.
        schedule->Calculate(Date("txndate"), day,
                            takesDueDate ? CreateDate(day, Number("month"), 0) : NullDate());
        return {schedule->GetAccrualStart(), schedule->GetAccrualEnd(), schedule->GetPaymentDue()};
    }

    /// Reading stops at the first date that is missing or unreadable; the rest stay null.
    ScheduleDates Expected() const {
        // A case without a payment due date therefore expects three null dates, which is what a
        // transaction date that is not legal produces.
        ScheduleDates expected{.paymentDue = Date("paymentdue")};
        if (!expected.paymentDue.IsZero()) expected.accrualStart = Date("accrualstart");
        if (!expected.accrualStart.IsZero()) expected.accrualEnd = Date("accrualend");
        return expected;
    }

private:
    int Number(const char* key) const {
        constexpr std::size_t kLongest = 10;
        const TString text = _UtilGetPrivateProfileString(m_section, key, "0", kLongest, m_iniPath);
        int number = 0;
        // Text that does not start with a number leaves the 0 in place, while digits followed by
        // other text give the digits' value.
        std::from_chars(text.c_str(), text.c_str() + text.Length(), number);
        return number;
    }

    DateType32 Date(const char* key) const {
        constexpr std::size_t kLongest = 30;
        const TString text = _UtilGetPrivateProfileString(m_section, key, "0/0/0", kLongest, m_iniPath);
        return StringToDate(text.View(), DateFormat::MonthDayYear).value_or(NullDate());
    }

    TString m_section;
    TString m_iniPath;
};

bool RunCase(const TString& section, const TString& iniPath, const TString& logPath) {
    const TestCase testCase(section, iniPath);
    const ScheduleDates computed = testCase.Computed();
    const bool passed = computed == testCase.Expected();

    const auto log = [&](const char* key, const TString& value) {
        // The section has the same name in the log, so the results land beside the copied inputs.
        _UtilWritePrivateProfileString(section, key, value, logPath);
    };
    log("Velpaymentdue", DateToString(computed.paymentDue, YearFormat::Long));
    log("Velaccrualstart", DateToString(computed.accrualStart, YearFormat::Long));
    log("Velaccrualend", DateToString(computed.accrualEnd, YearFormat::Long));
    log("Veltest", passed ? "pass" : "fail");
    return passed;
}

}  // namespace

void LiabilityDatesEngine::RunLiabDatesEngineTest(const TString& iniPath, const TString& logPath) {
    // An earlier log is overwritten, which also clears its old results. If the copy fails, no case
    // is run.
    if (!CopyFileA(iniPath.c_str(), logPath.c_str(), false)) return;

    std::vector<TString> sections = _UtilGetPrivateProfileSectionNames(kSectionNamesSize, iniPath);
    // The run section is recognised only in first place; anywhere else it would be run as a case.
    const bool hasRunInfo = !sections.empty() && Util::EqualIgnoringCase(sections.front(), kRunInfoSection);
    if (hasRunInfo) {
        const TString now = DateAndTimeToString(GetVelRealSystemTime(), YearFormat::Preferred);
        _UtilWritePrivateProfileString(kRunInfoSection, "datetime", now, logPath);
        // Taken out so that the loop does not treat it as a case.
        sections.erase(sections.begin());
    }

    bool allPassed = true;
    // &= does not short-circuit, so the remaining cases still run and are logged after a failure.
    // With no cases the result stays true.
    for (const TString& section : sections) allPassed &= RunCase(section, iniPath, logPath);
    if (hasRunInfo)
        _UtilWritePrivateProfileString(kRunInfoSection, "alltestspassed", allPassed ? "yes" : "no", logPath);
}

void DoLiabDatesEngineTest() {
    const TString iniPath = GetStartupDir() + kLiabDatesCasesName;
    const TString logPath = GetStartupDir() + kLiabDatesLogName;
    if (!PathFileExistsA(iniPath.c_str()))
        return WarnMsgO(kSource, GetVelPInstance(), kCasesMissingText, {iniPath});

    {
        // The inner block ends the wait cursor before the closing message appears.
        const CWaitCursor busy;
        LiabilityDatesEngine().RunLiabDatesEngineTest(iniPath, logPath);
    }
    InfoMsgO(kSource, GetVelPInstance(), kTestFinishedText, {logPath});
}
