/*
 * Works out workers' compensation wages, rate and premiums for one paycheck line at a time. A
 * single calculator is shared by the open reports: Begin creates it for the first and End destroys
 * it after the last. Each getter goes through FigureOf, which has CalculateWCAmounts bring the
 * figures up to the asked line and then reads one of them. Changes to rates or to the modification
 * factor only set a flag, and the next calculation reloads the history concerned.
 */
#include <tamsel/reports/WorkersCompCalcHelper.h>

#include <velquin/company/CWorkersCompCode.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/company/TargType.h>
#include <velquin/company/Users.h>
#include <velquin/payroll/WorkersCompManager.h>
#include <velquin/reports/ReportDef.h>
#include <velquin/reports/ReportWindows.h>

namespace {

std::unique_ptr<WorkersCompCalcHelper> g_calculator;
int g_openReports = 0;
bool g_ratesChanged = false;
bool g_modFactorChanged = false;
// FigureOf returns a reference, so its empty answer has to be an object that outlives the call.
const BalType g_emptyDollar = refBalEmptyDollar();

BalType One() { return BalCreate(1); }
BalType Zero() { return BalCreate(0); }

/// What the pay of an overtime line adds to the same hours at the regular rate.
BalType OvertimePremiumOf(const TargType& line) {
    // Pay of 300 at a multiplier of 1.5 is 200 at the regular rate, so the premium is 100. It is
    // zero for items that are not overtime, and when the manager is not set to exclude the
    // premium, which leaves the whole amount in the wages.
    const CCPayItem item = line.GetPayItem();
    if (!item.PayItemIsOvertime() || !WorkersCompManager::GetInstance()->ExcludeOvertimePremium())
        return Zero();
    // The multiplier of an overtime item is never zero, though a damaged one might be.
    const BalType regularPay = BalDivide(line.GetAmount(), item.GetOTMultiplier());
    return regularPay.IsEmpty() ? Zero() : BalSubtract(line.GetAmount(), BalRound(regularPay));
}

/// A rate that a history does not have at the date.
BalType RateOr(const BalType& rate, const BalType& otherwise) { return rate.IsEmpty() ? otherwise : rate; }

}  // namespace

WorkersCompCalcHelper::WorkersCompCalcHelper()
    : m_rateChangedListener(this, &WorkersCompCalcHelper::ModFactorRateChanged) {
    ResetAmounts();
    InitializeWCRateHistory();
    InitializeModFactorHistory();
    WorkersCompManager::GetInstance()->AddModRateChangedListener(m_rateChangedListener);
}

// The manager must not keep a listener that points to a destroyed calculator.
WorkersCompCalcHelper::~WorkersCompCalcHelper() {
    WorkersCompManager::GetInstance()->RemoveModRateChangedListener(m_rateChangedListener);
}

void WorkersCompCalcHelper::Begin(const ReportDefTag* definition) {
    if (!IsWorkersCompReport(definition)) return;
    // Only the first report builds the calculator, and with it the histories; later ones just
    // raise the count.
    if (g_openReports == 0) g_calculator.reset(new WorkersCompCalcHelper);
    ++g_openReports;
}

void WorkersCompCalcHelper::End(const ReportDefTag* definition) {
    // The count stops at zero, so an End without a Begin cannot make it negative and upset the
    // next Begin.
    if (!IsWorkersCompReport(definition) || g_openReports == 0) return;
    if (--g_openReports == 0) g_calculator.reset();
}

bool WorkersCompCalcHelper::IsWorkersCompReport(const ReportDefTag* definition) {
    if (!definition) return false;
    using enum VelEnumerations::StandardReportType;
    const ReportType type = definition->type;
    return type == WorkersCompSummary || type == WorkersCompByEmployee || type == WorkersCompByJob ||
           type == WorkersCompDetail;
}

// The reference is to the calculator's own field: a question about another line overwrites it, and
// the End of the last report destroys it. Copy the value to keep it.
const BalType& WorkersCompCalcHelper::FigureOf(const TargType* line,
                                               BalType WorkersCompCalcHelper::* figure) {
    if (!line || !g_calculator) return g_emptyDollar;
    g_calculator->CalculateWCAmounts(*line);
    return (*g_calculator).*figure;
}

const BalType& WorkersCompCalcHelper::GetWCWages(const TargType* line) {
    return FigureOf(line, &WorkersCompCalcHelper::m_wages);
}
const BalType& WorkersCompCalcHelper::GetWCRate(const TargType* line) {
    return FigureOf(line, &WorkersCompCalcHelper::m_rate);
}
const BalType& WorkersCompCalcHelper::GetWCPremium(const TargType* line) {
    return FigureOf(line, &WorkersCompCalcHelper::m_premium);
}
const BalType& WorkersCompCalcHelper::GetOvertimePremium(const TargType* line) {
    return FigureOf(line, &WorkersCompCalcHelper::m_overtimePremium);
}
const BalType& WorkersCompCalcHelper::GetModFactorRate(const TargType* line) {
    return FigureOf(line, &WorkersCompCalcHelper::m_modFactor);
}
const BalType& WorkersCompCalcHelper::GetWCAdjustedPremium(const TargType* line) {
    return FigureOf(line, &WorkersCompCalcHelper::m_adjustedPremium);
}

// Nothing is reloaded here. With no calculator alive the flag does no harm, since the constructor
// loads both histories and clears both flags.
void WorkersCompCalcHelper::MaybeSignalRefresh(EdListTypeType list) {
    if (list == EdListTypeType::WorkersCompCode) g_ratesChanged = true;
}

void WorkersCompCalcHelper::MaybeSignalModFactorRefresh() {
    if (MultiUserMode()) g_modFactorChanged = true;
}

void WorkersCompCalcHelper::ModFactorRateChanged() {
    // The flag is set before the notification, so that a report which recalculates in response
    // already reloads the history.
    g_modFactorChanged = true;
    CNotify<CNotifyModFactor>::NotifyAll(CNotifyModFactor{});
}

// A factor of one leaves the premium unadjusted, and a target of 0 means that no line's figures
// are held.
void WorkersCompCalcHelper::ResetAmounts() {
    m_overtimePremium = m_wages = m_premium = m_adjustedPremium = m_rate = Zero();
    m_modFactor = One();
    m_targetId = 0;
}

void WorkersCompCalcHelper::Initialize() {
    ResetAmounts();
    if (g_ratesChanged) InitializeWCRateHistory();
    if (g_modFactorChanged) InitializeModFactorHistory();
}

void WorkersCompCalcHelper::InitializeWCRateHistory() {
    m_rateHistories.clear();
    for (const CWorkersCompCode& code : EdListViewIter<CWorkersCompCode>()) {
        auto history = std::make_unique<RateHistory>(RateKind::WorkersComp, code.GetRecNum());
        code.CopyRateHistory(*history);
        m_rateHistories[code.GetRecNum()] = std::move(history);
    }
    g_ratesChanged = false;
}

void WorkersCompCalcHelper::InitializeModFactorHistory() {
    m_modFactorHistory = std::make_unique<RateHistory>(RateKind::ModificationFactor);
    WorkersCompManager::GetInstance()->CopyModFactoryRateHistory(*m_modFactorHistory);
    g_modFactorChanged = false;
}

// A code without a history, or without a rate at the date, counts as zero, so the line has wages
// but no premium.
void WorkersCompCalcHelper::LoadWCRate(DateType32 date, RecordNumber code) {
    const auto history = m_rateHistories.find(code);
    m_rate = history == m_rateHistories.end() ? Zero() : RateOr(history->second->GetRate(date), Zero());
}

// Where the history has no factor at the date, one applies. Without a history, the one set by
// ResetAmounts stays.
void WorkersCompCalcHelper::LoadModFactorRate(DateType32 date) {
    if (m_modFactorHistory) m_modFactor = RateOr(m_modFactorHistory->GetRate(date), One());
}

void WorkersCompCalcHelper::CalculateWCAmounts(const TargType& line) {
    // The getters of one row ask about the same line in turn, so its figures are reused unless a
    // flag says that rates have changed. A line whose record number is 0 is calculated anew each
    // time.
    if (line.GetRecNum() == m_targetId && m_targetId != 0 && !g_ratesChanged && !g_modFactorChanged) return;
    Initialize();
    LoadWCRate(line.GetDate(), line.GetWorkersCompCode().GetRecNum());
    m_overtimePremium = OvertimePremiumOf(line);
    // The overtime premium has to be known first. With pay of 300, a premium of 100, a rate of 5
    // and a factor of 0.9, the wages are 200, the premium 10 and the adjusted premium 9.
    m_wages = BalSubtract(line.GetAmount(), m_overtimePremium);
    // A code's rate is per hundred of wages. The premiums are money, in cents on each line, so that the lines
    // add up to the totals and the reports of consecutive ranges to the report of them all.
    m_premium = BalRound(BalMultiply(m_rate.AsPercentage(), m_wages));
    LoadModFactorRate(line.GetDate());
    m_adjustedPremium = BalRound(BalMultiply(m_modFactor, m_premium));
    // Noted at the end because Initialize has set it back to 0.
    m_targetId = line.GetRecNum();
}

void CRptModFactorHandler::OnNotify(const CNotifyModFactor* /*payload*/) {
    const ReportDisplayTag* display = m_definition->display;
    // A report still being built is left alone; otherwise the regeneration is requested, also when
    // there is no display yet.
    if (display && (display->statusFlags & ReportDisplayTag::kBeingBuilt)) return;
    MaybeDeferRegenReport(m_definition);
}
