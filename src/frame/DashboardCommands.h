#pragma once

#include <velquin/forms/VelCommand.h>

/// A command behind a link of the payroll service dashboard. None of them reports a failure.
struct PSDUICommand : VelCommand {
    using VelCommand::VelCommand;

    std::int32_t Execute(const CArguments& arguments, const VelCommandMap* /*commands*/) const final {
        Run(arguments);
        return kDone;
    }
    virtual void Run(const CArguments& arguments) const = 0;
};

struct PSDUICommandInfoUpdates final : PSDUICommand {
    static constexpr const char* kUrl = "velw:pay_svc_dashboard_get_updates_window";
    PSDUICommandInfoUpdates() : PSDUICommand(kUrl, "Display payroll subscription information.") {}
    void Run(const CArguments& arguments) const override;
};

struct PSDUICommandDoMaintPages final : PSDUICommand {
    static constexpr const char* kUrl = "velw:pay_svc_dashboard_maint_pages";
    PSDUICommandDoMaintPages() : PSDUICommand(kUrl, "View/Change payroll service pages.") {}
    void Run(const CArguments& arguments) const override;
};

struct PSDUICommandPayrollOptions final : PSDUICommand {
    static constexpr const char* kUrl = "velw:pay_svc_dashboard_payroll_options";
    PSDUICommandPayrollOptions() : PSDUICommand(kUrl, "Display payroll options page.") {}
    void Run(const CArguments& arguments) const override;
};

struct PSDUICommandAssistedSignup final : PSDUICommand {
    static constexpr const char* kUrl = "velw:pay_svc_dashboard_assisted_signup";
    PSDUICommandAssistedSignup() : PSDUICommand(kUrl, "Display Assisted Signup page.") {}
    void Run(const CArguments& arguments) const override;
};

struct PSDUICommandPayrollSetup final : PSDUICommand {
    static constexpr const char* kUrl = "velw:pay_svc_dashboard_payroll_setup";
    PSDUICommandPayrollSetup() : PSDUICommand(kUrl, "Display Payroll Setup page.") {}
    void Run(const CArguments& arguments) const override;
};

struct PSDUICommandDoCCUpdate final : PSDUICommand {
    static constexpr const char* kUrl = "velw:pay_svc_dashboard_credit_card_update";
    PSDUICommandDoCCUpdate() : PSDUICommand(kUrl, "Update credit card information.") {}
    void Run(const CArguments& arguments) const override;
};

struct PSDUICommandDoValidate final : PSDUICommand {
    static constexpr const char* kUrl = "velw:pay_svc_dashboard_validate";
    PSDUICommandDoValidate() : PSDUICommand(kUrl, "Verify your account.") {}
    void Run(const CArguments& arguments) const override;
};

struct PSDUICommandDoViewPayroll final : PSDUICommand {
    static constexpr const char* kUrl = "velw:pay_svc_dashboard_view_payroll";
    PSDUICommandDoViewPayroll() : PSDUICommand(kUrl, "View Payroll") {}
    void Run(const CArguments& arguments) const override;
};

/// For the vendor direct deposit centre, which is a modal window.
struct PSDUICommandDoDD4VViewPayroll final : PSDUICommand {
    static constexpr const char* kUrl = "velw:pay_svc_dashboard_dd4v_view_payroll";
    PSDUICommandDoDD4VViewPayroll() : PSDUICommand(kUrl, "View Payroll") {}
    void Run(const CArguments& arguments) const override;
    bool IsExecutableFromModalState() const override { return true; }
};

struct PSDUICommandDoDDSignup final : PSDUICommand {
    static constexpr const char* kUrl = "velw:pay_svc_dashboard_dd_signup";
    PSDUICommandDoDDSignup() : PSDUICommand(kUrl, "Activate Direct Deposit") {}
    void Run(const CArguments& arguments) const override;
};

struct PSDUICommandDoDDVerify final : PSDUICommand {
    static constexpr const char* kUrl = "velw:pay_svc_dashboard_dd_verify";
    PSDUICommandDoDDVerify() : PSDUICommand(kUrl, "Verify Bank Account") {}
    void Run(const CArguments& arguments) const override;
};
