#pragma once

#include <tamsel/export.h>

#include <velquin/base/Callback.h>
#include <velquin/base/Notify.h>
#include <velquin/company/EdList.h>
#include <velquin/company/RateHistory.h>

#include <map>
#include <memory>

class TargType;
struct ReportDefTag;

/// The figures of workers' compensation, line by line, while such a report is open. One calculator serves
/// all the open workers' compensation reports; it keeps the figures of the last line asked about.
class TAMSEL_API WorkersCompCalcHelper {
public:
    WorkersCompCalcHelper(const WorkersCompCalcHelper&) = delete;
    WorkersCompCalcHelper& operator=(const WorkersCompCalcHelper&) = delete;
    ~WorkersCompCalcHelper();

    // Around each report. Other reports change nothing, and so does an End without its Begin.
    static void Begin(const ReportDefTag* definition);
    static void End(const ReportDefTag* definition);
    static bool IsWorkersCompReport(const ReportDefTag* definition);

    // Empty for a null line, or while no report is open.
    static const BalType& GetWCWages(const TargType* line);
    static const BalType& GetWCRate(const TargType* line);
    static const BalType& GetWCPremium(const TargType* line);
    static const BalType& GetOvertimePremium(const TargType* line);
    static const BalType& GetModFactorRate(const TargType* line);
    static const BalType& GetWCAdjustedPremium(const TargType* line);

    /// After a list has changed: the codes' rates are read again before the next figure.
    static void MaybeSignalRefresh(EdListTypeType list);
    /// Another user may have changed the modification factor.
    static void MaybeSignalModFactorRefresh();

    void ModFactorRateChanged();

private:
    WorkersCompCalcHelper();

    static const BalType& FigureOf(const TargType* line, BalType WorkersCompCalcHelper::* figure);

    void Initialize();
    void InitializeWCRateHistory();
    void InitializeModFactorHistory();
    void LoadWCRate(DateType32 date, RecordNumber code);
    void LoadModFactorRate(DateType32 date);
    void CalculateWCAmounts(const TargType& line);
    void ResetAmounts();

    CBFunctor0 m_rateChangedListener;
    BalType m_overtimePremium;
    BalType m_wages;
    BalType m_premium;
    BalType m_adjustedPremium;
    BalType m_rate;
    BalType m_modFactor;
    TransPtrType m_targetId = 0;
    std::map<RecordNumber, std::unique_ptr<RateHistory>> m_rateHistories;
    std::unique_ptr<RateHistory> m_modFactorHistory;
};

/// Sent when the modification factor changes.
struct CNotifyModFactor {};

/// Rebuilds one open report when the modification factor changes. The host makes one for each open
/// workers' compensation report.
class TAMSEL_API CRptModFactorHandler final : public CNotify<CNotifyModFactor> {
public:
    explicit CRptModFactorHandler(const ReportDefTag* definition) : m_definition(definition) {}

    void OnNotify(const CNotifyModFactor* payload) override;

private:
    const ReportDefTag* m_definition;
};
