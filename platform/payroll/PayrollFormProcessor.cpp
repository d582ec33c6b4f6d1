/*
 * Keeps one replaceable workflow that files a form and pays with it, and launches it on request;
 * while none is set, a message says what would open.
 */
#include "base/ProcessWide.h"

#include <standin/forms/User.h>
#include <standin/payroll/PayrollFormProcessor.h>
#include <velquin/payroll/PayrollFormProcessor.h>

#include <utility>

namespace {

struct Workflow {
    std::function<void(UpcomingPayment*)> run;
};

}  // namespace

std::function<void(UpcomingPayment*)> standin::SetFormAndPaymentWorkflow(
    std::function<void(UpcomingPayment*)> workflow) {
    // The former workflow goes back to the caller, who can set it again later.
    return std::exchange(ProcessWide<Workflow>().run, std::move(workflow));
}

void PayrollFormProcessor::LaunchEFPTForms(UpcomingPayment* payment) {
    if (const auto& workflow = standin::ProcessWide<Workflow>().run) return workflow(payment);
    standin::TellHostWouldOpen("the workflow that files the form and pays with it");
}
