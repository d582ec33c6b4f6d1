#include "base/ProcessWide.h"

#include <standin/forms/User.h>
#include <velquin/company/CPaySchedule.h>
#include <velquin/payroll/PayrollCommands.h>
#include <velquin/payroll/ServicePages.h>
#include <velquin/payroll/ServiceRecord.h>

namespace {

struct TrackCode {
    Util::TString forNextPage;
};

constexpr std::pair<PayrollCommand, const char*> kPayrollWindows[] = {
    {PayrollCommand::UnscheduledPayroll, "an unscheduled payroll"},
    {PayrollCommand::DepositTaxRefund, "the window for depositing a tax refund"},
    {PayrollCommand::TerminationCheck, "the window for a termination check"},
    {PayrollCommand::CustomLiabilityPayments, "the window for custom liability payments"},
};

void ShowPage(const Util::TString& page) {
    const Util::TString code = std::exchange(standin::ProcessWide<TrackCode>().forNextPage, {});
    standin::TellHostWouldOpen((code.IsEmpty() ? page : page + " (" + code + ")").c_str());
}

}  // namespace

void CTrackCode::SetTrackCode(const Util::TString& code) {
    standin::ProcessWide<TrackCode>().forNextPage = code;
}

void AboutPayrollSubscription() { ShowPage("the subscription information"); }

void DoPayrollMaintPage() { ShowPage("the payroll account page"); }

void DoPayrollCCMaintPage() { ShowPage("the billing page"); }

void DoPayrollSignup() { ShowPage("the payroll options page"); }

void DoViewPayroll() { ShowPage("the payroll activity page"); }

void DoViewDdStatus(DateType32 periodEnd) {
    ShowPage("the direct deposit status of the payroll for the period ending " +
             DateToString(periodEnd, YearFormat::Preferred));
}

void DoDDXSell(const Util::TString& accessPoint) {
    CTrackCode::SetTrackCode(accessPoint);
    ShowPage("the direct deposit page");
}

bool VelPayDoCommand(PayrollCommand command) {
    for (const auto& [itsCommand, window] : kPayrollWindows) {
        if (itsCommand != command) continue;
        standin::TellHostWouldOpen(window);
        return true;
    }
    return false;
}

void VelDoScheduledPayEmployee(const CPaySchedule& schedule) {
    standin::TellHostWouldOpen("the scheduled payroll of " + std::string(schedule.GetName().View()));
}

void VelPayrollUpdate() { UpdatePayrollInfoEx(WhatClassicService()); }
