#pragma once

// The payroll core's workflow that files a tax form and pays with it in one submission.

#include <velquin/payroll/PayrollForms.h>

class UpcomingPayment;

class PayrollFormProcessor {
public:
    void LaunchEFPTForms(UpcomingPayment* payment);

    // Fills in a form and, once the user has filed it, saves a copy among the form's filings.
    enum class SelectType : std::int32_t { Federal = 1, State = 2 };
    void SetStartForm(const PayrollFormInfo& form) { m_form = form; }
    void ProcessForms(SelectType select);

private:
    PayrollFormInfo m_form;
};
