#include "frame/DashboardCommands.h"

#include "frame/SubscriptionPane.h"

#include <velquin/base/Strings.h>
#include <velquin/forms/ExecuteCommand.h>
#include <velquin/payroll/ServicePages.h>
#include <velquin/payroll/ServiceRecord.h>

namespace {

constexpr std::pair<WKRServiceRenewalStatus, const char*> kBillingTrackCodes[] = {
    {WKRServiceRenewalStatus::DueSoon, "ZEPHR.SG.PC.RenewSubscription"},
    {WKRServiceRenewalStatus::InGracePeriod, "ZEPHR.G.PC.RenewSubscription"},
    {WKRServiceRenewalStatus::Lapsed, "ZEPHR.I.PC.RenewSubscription"},
    {WKRServiceRenewalStatus::NoCard, "ZEPHR.CCN.PC.UpdateAccount"},
    {WKRServiceRenewalStatus::CardExpiring, "ZEPHR.CCE.PC.UpdateAccount"},
};

SubscriptionPaneCalls g_pane;

void RebuildPane() {
    if (g_pane.refresh) g_pane.refresh(/*rebuild=*/true);
}

}  // namespace

void SetSubscriptionPaneCalls(const SubscriptionPaneCalls& calls) { g_pane = calls; }

void PSDUICommandInfoUpdates::Run(const CArguments& /*arguments*/) const {
    AboutPayrollSubscription();
    RebuildPane();
}

void PSDUICommandDoMaintPages::Run(const CArguments& /*arguments*/) const {
    if (GetSubscriptionRenewalStatus() == WKRServiceRenewalStatus::CardToConfirm)
        CTrackCode::SetTrackCode("ZEPHR.CCG.PC.UpdateAccount");
    DoPayrollMaintPage();
    RebuildPane();
}

void PSDUICommandPayrollOptions::Run(const CArguments& /*arguments*/) const { DoPayrollSignup(); }

void PSDUICommandAssistedSignup::Run(const CArguments& /*arguments*/) const {
    ExecuteCommandInCurrentContext(CCommandAndArgs("velw:payroll_tax_service_activate"));
}

void PSDUICommandPayrollSetup::Run(const CArguments& /*arguments*/) const {
    ExecuteCommandDelayed(CCommandAndArgs("velw:launch_pad2?accesspoint=LIST.ActivitiesPopUP.SetupPayroll"));
}

void PSDUICommandDoCCUpdate::Run(const CArguments& /*arguments*/) const {
    const WKRServiceRenewalStatus renewal = GetSubscriptionRenewalStatus();
    for (const auto& [status, code] : kBillingTrackCodes)
        if (status == renewal) CTrackCode::SetTrackCode(code);
    DoPayrollCCMaintPage();
    RebuildPane();
}

void PSDUICommandDoValidate::Run(const CArguments& arguments) const {
    Util::TString homeAlert;
    if (arguments.GetString("HomeAlert", &homeAlert) && Util::EqualIgnoringCase(homeAlert, "true"))
        UpdatePayrollInfoEx(WhatClassicService());
    else if (g_pane.validateAndRefresh)
        g_pane.validateAndRefresh();
}

void PSDUICommandDoViewPayroll::Run(const CArguments& /*arguments*/) const {
    CTrackCode::SetTrackCode("DDPayrollCenterViewPayrollActivity");
    DoViewPayroll();
    RebuildPane();
}

void PSDUICommandDoDD4VViewPayroll::Run(const CArguments& /*arguments*/) const {
    CTrackCode::SetTrackCode("DD4VSendCenterViewPayrollActivity");
    DoViewPayroll();
}

void PSDUICommandDoDDSignup::Run(const CArguments& /*arguments*/) const {
    DoDDXSell("PayrollCenterDDSignup");
}

void PSDUICommandDoDDVerify::Run(const CArguments& /*arguments*/) const {
    DoDDXSell("PayrollCenterDDVerifyBank");
}
