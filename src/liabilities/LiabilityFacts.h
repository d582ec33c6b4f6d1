#pragma once

#include <velquin/base/Date.h>
#include <velquin/base/TString.h>

class CPaymentTemplate;

// What the scheduled liabilities and the pane that pays them both ask.

/// The day that payroll takes as today: the support staff's test date, or else the system date.
DateType32 GetPayrollToday();

/// Whether the company files the tax form of this rules form template electronically.
bool IsFormFiledElectronically(const Util::TString& formTemplateId);

/// Whether a payment of this template follows the user's preferred schedule rather than the rules'.
bool FollowsPreferredSchedule(const CPaymentTemplate& payment);
