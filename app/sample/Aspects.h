#pragma once

// Each aspect of the sample company is a function in a file of its own, listed in SampleCompany.cpp. It runs
// with the new company open, finds what earlier ones made by the names in Names.h, and throws Failure when it
// fails.

#include "app/sample/SampleCompany.h"

#include <velquin/base/Date.h>

namespace velhost::sample {

/// The company pays every second Friday, for the two weeks that ended on the Saturday before. Its payrolls
/// are numbered from 0.
struct Plan {
    static constexpr int kPayrollsInYear = 26;
    static constexpr int kDaysInPeriod = 2 * kDaysInWeek;

    int PayrollCount() const { return size.years * kPayrollsInYear; }
    DateType32 PayDate(int payroll) const {
        const int daysSinceFriday = (DayOfWeek(today) - kFriday + kDaysInWeek) % kDaysInWeek;
        return DateSub(today, daysSinceFriday + (PayrollCount() - 1 - payroll) * kDaysInPeriod);
    }
    DateType32 PeriodEnd(int payroll) const { return DateSub(PayDate(payroll), kDaysInWeek - 1); }
    DateType32 PeriodBegin(int payroll) const { return DateSub(PeriodEnd(payroll), kDaysInPeriod - 1); }

    Size size;
    DateType32 today;
};

void AddBooks(const Plan& plan);
void AddSubscription(const Plan& plan);
void AddPayrollItems(const Plan& plan);
/// Gives each liability its payment template, and adds the tax forms that the company files.
void AddPaymentTemplates(const Plan& plan);
void AddWorkersCompCodes(const Plan& plan);
void AddEmployees(const Plan& plan);
void AddPaychecks(const Plan& plan);
void AddTaxForms(const Plan& plan);
/// Pays what was due up to five weeks ago.
void AddLiabilityPayments(const Plan& plan);
/// What became of the e-payments: the agency accepted most, rejected one and has yet to answer the newest.
void AddEFileHistory(const Plan& plan);
/// What became of the tax forms that were filed: one rejected, the latest unanswered; and a copy of each.
void AddEFiledForms(const Plan& plan);
/// Last: the figures of the paychecks.
void AddYearToDate(const Plan& plan);

}  // namespace velhost::sample
