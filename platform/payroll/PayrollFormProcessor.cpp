#include <standin/forms/User.h>
#include <velquin/payroll/PayrollFormProcessor.h>

void PayrollFormProcessor::LaunchEFPTForms(UpcomingPayment* /*payment*/) {
    standin::TellHostWouldOpen("the workflow that files the form and pays with it");
}
