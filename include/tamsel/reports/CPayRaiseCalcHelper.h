#pragma once

#include <tamsel/export.h>

#include <velquin/base/Date.h>
#include <velquin/base/Money.h>

#include <map>
#include <set>
#include <string>
#include <vector>

struct ReportDefTag;

/// Whether a rate of a paycheck line can be told.
enum class RateState : std::int32_t { NotAvailable = 0, None = 1, Present = 2 };

/// One paycheck line of one payroll item, as the pay change report sees it.
struct TAMSEL_API PayChkDetails {
    DateType32 checkDate;
    std::uint32_t txnId = 0;
    /// The row of the report.
    std::uint32_t targetId = 0;
    /// Lines paid by a percentage have the item's id plus kPercentageItems, and so a group of their own.
    std::int32_t payItemId = -1;
    BalType previousRate;
    RateState previousRateState = RateState::None;
    /// Of a salary, the whole paycheck's salary over a year.
    BalType rate;
    BalType payChange = BalType(VelDecimal64(), BalType::kEmpty | BalType::kPercentage);
    RateState payChangeState = RateState::None;
    /// Of all the lines that have this one's paycheck, item and rate.
    BalType amount;
    /// A baseline, or a rate that differs from the one before.
    bool isRateChange = false;
    bool isRateKnown = true;
    DateType32 periodBegin;
    DateType32 periodEnd;
    Util::TString comment;

    static constexpr std::int32_t kPercentageItems = 10000;
};

/// The figures of the pay change report: for each paycheck line of an earning, the rate before it and the
/// change. One calculator serves the open pay change reports; each generation replaces the rows.
class TAMSEL_API CPayRaiseCalcHelper {
public:
    // Around each report. Other reports change nothing, and so does an End without its Begin.
    static void Begin(const ReportDefTag* definition);
    static void End(const ReportDefTag* definition);
    static bool IsPayRaiseReport(const ReportDefTag* definition);

    /// Reads the paychecks of the range; a zero start date reads all. False while no report is open.
    static bool GeneratePayChangeReportData(DateType32 start, DateType32 end);

    // Of the rows of the last generation. A paycheck is reported when one of its lines is a baseline or
    // changes the rate; then all its rows are.
    static bool isValidTargetToInclude(std::uint32_t paycheck, std::uint32_t line);
    /// The first line asked about a paycheck stays its first line until the next generation.
    static bool isFirstTransactionRow(std::uint32_t paycheck, std::uint32_t line);
    static BalType GetCurrentRate(std::uint32_t line);
    /// "NA" where the rate cannot be told, "-" where there is none before it.
    static Util::TString GetPreviousRate(std::uint32_t line);
    /// As a percentage, but for rates that are percentages themselves.
    static Util::TString GetPayChange(std::uint32_t line);
    static Util::TString GetRateComments(std::uint32_t line);
    static BalType GetTotalAmountPaid(std::uint32_t line);

    /// `withoutSign` drops the minus.
    static Util::TString BaltoString(const BalType& amount, bool withoutSign);

private:
    using Lines = std::vector<PayChkDetails>;
    using ItemLines = std::map<std::int32_t, Lines>;
    /// Positions in a line list of lines whose pay periods overlap, by the position of the first.
    using Groups = std::map<int, std::vector<int>>;

    struct ScheduleRow {
        std::int32_t id;
        std::int16_t frequency;
        DateType32 periodEnd;
    };
    struct PaycheckSalary {
        std::int32_t frequency;
        Lines lines;
    };
    using PaycheckSalaries = std::map<std::uint32_t, PaycheckSalary>;

    void Initialize();
    void GetAllEmployeeIDForPayChange();
    void GetPayrollItemIdsList();
    void GetPayScheduleList();
    void LoadEmployeePaycheckData(std::int32_t employee);
    bool LoadPayChkDataFromDB(ItemLines& items, std::int32_t employee);
    static bool IsValidPayPeriodDate(DateType32 begin, DateType32 end);

    void CalculateSalaryAnnualRate(ItemLines& items);
    static BalType CalculateAnnualSalaryRate(const BalType& rate, std::int32_t frequency);
    std::int32_t DeterminePaySchedule(DateType32 begin, DateType32 end, bool& uncertain) const;
    bool DeterminePayScheduleFromDB(DateType32 begin, DateType32 end, std::int32_t frequency) const;
    static void CheckPrevOrNextPaychkForPaySch(PaycheckSalaries& paychecks);
    static void RemoveDuplicatePayItem(ItemLines& items);
    void CalculatePreviousRate(const ItemLines& items);

    void GetBestNextRate(Lines& lines);
    int Choose(Lines& lines, const std::vector<int>& group, const BalType& reference);
    int SolveAnomaliesUsingPrevRate(Lines& lines, const Groups& groups, int previous);
    int SolveAnomaliesUsingNextRate(Lines& lines, const Groups& groups, int next, int previous);
    void SolveAllAnomaliesCase(Lines& lines, Groups& groups);
    void SetAsFirstPayCheck(Lines& lines, int position);
    void SetAsValidPayCheck(Lines& lines, int position, const BalType& previousRate);
    void SetAsAnomalyPayCheck(Lines& lines, int position);
    void SetAsUndefinedFrequency(PayChkDetails& line);
    static bool isAnomalyPayChecks(PayChkDetails earlier, PayChkDetails later);
    const PayChkDetails* RowOf(std::uint32_t line) const;

    std::set<std::uint32_t> m_employeeIds;
    std::string m_payItemIdList;
    DateType32 m_fromDate;
    DateType32 m_toDate;
    std::map<std::uint32_t, PayChkDetails> m_results;
    std::map<std::uint32_t, std::uint32_t> m_firstLineOfTxn;
    std::map<std::uint32_t, bool> m_includeTxn;
    std::map<std::int32_t, std::vector<ScheduleRow>> m_paySchedules;

    static CPayRaiseCalcHelper* s_pPayRaiseCalcHelper;
    static std::int32_t s_numberOfPayRaiseReports;
};
