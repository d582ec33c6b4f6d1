#include <tamsel/payrollcenter/FormatPositional.h>
#include <tamsel/payrollcenter/PayrollCenter.h>

#include <velquin/base/Notify.h>
#include <velquin/base/Strings.h>
#include <velquin/forms/FormWin.h>
#include <velquin/forms/Messages.h>
#include <velquin/forms/VelCommand.h>
#include <velquin/payroll/PayrollCommands.h>
#include <velquin/reports/ReportWindows.h>
#include <velquin/windows/Shell.h>

namespace PayrollCenter {
namespace {

constexpr const char* kSource = "pc_PayrollCenter";
constexpr Util::TextId kCannotOpenFile{2003, 2212};
constexpr LayoutId kNextDayPayrollForm = 11507;
/// What a click beside all objects of a form reports as its object.
constexpr FormObjId kFormBackground = -1;

constexpr std::pair<const char*, PayrollCommand> kNamedPayrollCommands[] = {
    {"deposit_a_tax_refund", PayrollCommand::DepositTaxRefund},
    {"create_custom_payments", PayrollCommand::CustomLiabilityPayments},
};

Util::TString ArgumentOrEmpty(const CArguments& arguments, const char* key) {
    Util::TString value;
    arguments.GetString(key, &value);
    return value;
}

class OpenFileFromShellCommand final : public VelCommand {
public:
    OpenFileFromShellCommand()
        : VelCommand("velw:open_from_windows_shell", "Open file from shell", "path = full path of the file") {
    }

    std::int32_t Execute(const CArguments& arguments, const VelCommandMap* /*commands*/) const override {
        const Util::TString path = ArgumentOrEmpty(arguments, "path");
        if (ShellExecuteA("open", path.c_str()) > kLastShellError) return kDone;
        Util::TString warning;
        FormatPositional(warning, Util::LoadText(GetVelWinInstance(), kCannotOpenFile), path.c_str(),
                         "An error occurred.");
        VelWarnMsgO(kSource, warning);
        // The user has been told why; the one who ran the command learns that it failed.
        return kFailed;
    }
};

class TerminateCheckVelCommand final : public VelCommand {
public:
    TerminateCheckVelCommand() : VelCommand("velw:pay_employees_termcheck") {}

    std::int32_t Execute(const CArguments& /*arguments*/, const VelCommandMap* /*commands*/) const override {
        VelPayDoCommand(PayrollCommand::TerminationCheck);
        return kDone;
    }
};

FormParam NextDayPayrollFormProc(FormWinTag* window, FormEvent event, FormObjTag* /*object*/, FormObjId id,
                                 FormParam /*first*/, FormParam /*second*/) {
    if (event == FormEvent::ObjClick && id == kFormBackground)
        return static_cast<FormParam>(FormClickReturnType::Handled);
    if (event == FormEvent::Opened) FormWinCenterWindow(window);
    if (event == FormEvent::Deactivated) FormWinClose(window);
    return 0;
}

class NextDayPayrollCommand final : public VelCommand {
public:
    NextDayPayrollCommand() : VelCommand("velw:next_day_payroll") {}

    std::int32_t Execute(const CArguments& /*arguments*/, const VelCommandMap* /*commands*/) const override {
        FormWinCreate(GetVelPInstance(), kNextDayPayrollForm, NextDayPayrollFormProc,
                      {.refCon = const_cast<NextDayPayrollCommand*>(this), .modal = false});
        return kWindowLeftOpen;
    }
};

class InvokeVelsPayDoCommand final : public VelCommand {
public:
    InvokeVelsPayDoCommand() : VelCommand("velw:CallVelsPayDoCommand", {}, "command") {}

    std::int32_t Execute(const CArguments& arguments, const VelCommandMap* /*commands*/) const override {
        const Util::TString wanted = ArgumentOrEmpty(arguments, "command");
        for (const auto& [name, command] : kNamedPayrollCommands)
            if (Util::EqualIgnoringCase(wanted, name)) VelPayDoCommand(command);
        return kDone;
    }
};

/// Opens a report of the report manager's menus.
class ReportVelCommands : public VelCommand {
public:
    ReportVelCommands(const char* name, std::int32_t reportId) : VelCommand(name), m_reportId(reportId) {}

    std::int32_t Execute(const CArguments& /*arguments*/, const VelCommandMap* /*commands*/) const override {
        RptMgrDoCommand(m_reportId);
        return kDone;
    }

private:
    const std::int32_t m_reportId;
};

class ShowPayrollSummaryReportCommand final : public ReportVelCommands {
public:
    ShowPayrollSummaryReportCommand()
        : ReportVelCommands("velw:ShowPayrollSummaryReportCommand", ReportCommand::kPayrollSummary) {}
};

class ShowPayrollDetailViewReportCommand final : public ReportVelCommands {
public:
    ShowPayrollDetailViewReportCommand()
        : ReportVelCommands("velw:ShowPayrollDetailViewReportCommand", ReportCommand::kPayrollDetailReview) {}
};

PayrollCenterInitMod initReceiver;

}  // namespace

void PayrollCenterInitMod::OnNotify(const CNotifyInitMod* /*initialised*/) {
    VelCommands.Add(std::make_unique<OpenFileFromShellCommand>());
    VelCommands.Add(std::make_unique<TerminateCheckVelCommand>());
    VelCommands.Add(std::make_unique<NextDayPayrollCommand>());
    VelCommands.Add(std::make_unique<InvokeVelsPayDoCommand>());
    VelCommands.Add(std::make_unique<ShowPayrollSummaryReportCommand>());
    VelCommands.Add(std::make_unique<ShowPayrollDetailViewReportCommand>());
}
}  // namespace PayrollCenter
