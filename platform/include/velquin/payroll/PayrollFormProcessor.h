#pragma once

// The payroll core's workflow that files a tax form and pays with it in one submission.

class UpcomingPayment;

class PayrollFormProcessor {
public:
    void LaunchEFPTForms(UpcomingPayment* payment);
};
