/*
 * Declares report classes whose constructors choose the facts and whose DefineReport fills a
 * definition, while PayrollReportTemplate answers the host's other questions from those facts. The
 * callback class each one names as its base supplies what the facts leave open, such as the
 * default definition size. DefineReport is const, so what it decides goes into the definition
 * passed in and not into the report object.
 */
#pragma once

#include "reports/definitions/PayrollReportTemplate.h"

namespace DDM {

class WorkersCompSummaryReport final : public PayrollReportTemplate<SummaryCallback> {
public:
    WorkersCompSummaryReport();
    bool DefineReport(ReportDefTag* definition) const override;
};

// Differs from WorkersCompSummaryReport in its facts and its row axis; the rest of the definition
// comes from the same tables.
class WorkersCompSummaryReportByEE final : public PayrollReportTemplate<SummaryCallback> {
public:
    WorkersCompSummaryReportByEE();
    bool DefineReport(ReportDefTag* definition) const override;
};

class WorkersCompSummaryReportByJob final : public PayrollReportTemplate<SummaryCallback> {
public:
    WorkersCompSummaryReportByJob();
    bool DefineReport(ReportDefTag* definition) const override;
};

class WorkersCompDetailReport final : public PayrollReportTemplate<TransactionCallback> {
public:
    WorkersCompDetailReport();
    bool DefineReport(ReportDefTag* definition) const override;
};

class WorkersCompListReport final : public PayrollReportTemplate<ListCallback> {
public:
    WorkersCompListReport();
    bool DefineReport(ReportDefTag* definition) const override;
};

class EmployeePayDatesListing final : public PayrollReportTemplate<TransactionCallback> {
public:
    EmployeePayDatesListing();
    bool DefineReport(ReportDefTag* definition) const override;
};

class SchedLiabDetailReport final : public PayrollReportTemplate<TransactionCallback> {
public:
    SchedLiabDetailReport();
    bool DefineReport(ReportDefTag* definition) const override;
};

}  // namespace DDM
