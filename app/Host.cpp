#include "app/Host.h"

#include "app/Console.h"
#include "app/Errors.h"
#include "app/fileandpay/Gateway.h"
#include "app/panes/OpenPane.h"
#include "app/reports/StartReports.h"
#include "app/rules/RulesBridge.h"
#include "app/sample/SampleCompany.h"

#include <tamsel/fileandpay/FileAndPayComFacade.h>

#include <standin/base/ClockControl.h>
#include <standin/base/StartupFolder.h>
#include <standin/base/Telemetry.h>
#include <standin/company/CompanyFile.h>
#include <standin/company/Users.h>
#include <standin/component/RulesComponent.h>
#include <standin/forms/AppMessages.h>
#include <standin/forms/Commands.h>
#include <standin/forms/WebView.h>
#include <standin/payroll/Switchyard.h>
#include <standin/windows/TimerControl.h>
#include <velquin/base/Notify.h>
#include <velquin/windows/Com.h>

#include <dlfcn.h>

#include <filesystem>

namespace velhost {
namespace {

void CreateCompanyOnFirstUse(const std::string& path) {
    const Util::Status status = sample::CreateCompany(path, {});
    if (status.Succeeded()) return PrintConsoleMessage("Made a sample company: " + path);
    // Another process may have been quicker.
    if (!std::filesystem::exists(path)) Require(status);
}

/// The host knows the factory only by the name that it is exported under.
void AddLibraryCommandFactory() {
    using GetFactory = Factories::IVelCommandFactory* (*)();
    const auto getFactory = reinterpret_cast<GetFactory>(dlsym(RTLD_DEFAULT, "GetVelCommandFactory"));
    if (!getFactory) throw Failure("the payroll library has no command factory");
    VelCommands.AddFactory(*getFactory());
}

void TurnMessageLoop() {
    standin::FireDueTimers();
    standin::ProcessAppMessages();
}

}  // namespace

Host::Host(Settings settings) : m_settings(std::move(settings)) {
    standin::SetStartupDir(m_settings.home);
    if (m_settings.today) standin::SetClock(*m_settings.today);
    standin::InstallTelemetry();
    standin::InstallSwitchyard();
    standin::InstallWebViewContainer();
    standin::InstallHostCommands();
    standin::InstallRulesComponent();
    m_rules = std::make_unique<RulesBridgeInstalled>();
    m_gateway = std::make_unique<GatewayInstalled>();
    // In the host's order: once the library is loaded, its modules hear that they are initialised (which
    // registers the payroll centre's commands); then the report module starts and the factory is fetched.
    CNotify<CNotifyInitMod>::NotifyAll({});
    StartReports();
    AddLibraryCommandFactory();
}

Host::~Host() {
    ClosePane();
    if (m_isFileAndPayStarted) FileAndPayComFacade::GetInstance().ReleaseAllComObjects();
    standin::CloseCompanyFile();
}

void Host::OpenCompany() {
    if (standin::IsCompanyFileOpen()) return;
    if (!std::filesystem::exists(CompanyPath())) CreateCompanyOnFirstUse(CompanyPath());
    Require(standin::OpenCompanyFile(CompanyPath()));
    const Util::Status login = standin::LogIn(Util::Utf8ToAnsi(m_settings.user).c_str());
    if (login.Failed()) standin::CloseCompanyFile();
    Require(login);
    // As a host does once the company is open: the rules side of file and pay comes up, and brings the
    // company's templates in step with the rules.
    if (!m_isFileAndPayStarted) FileAndPayComFacade::GetInstance().InitializeAllComObjects();
    m_isFileAndPayStarted = true;
}

void Host::OpenSoundCompany(standin::IntegrityCheck kind) {
    OpenCompany();
    if (m_checkedSound && (*m_checkedSound == kind || *m_checkedSound == standin::IntegrityCheck::kFull))
        return;
    const Util::Status checked = standin::CheckCompanyFileIntegrity(kind);
    if (checked.Failed())
        throw Failure(checked.Reason() + "; nothing was changed. Restore a backup of the company file.");
    m_checkedSound = kind;
}

OpenPane& Host::ShowPane(const PaneKind& kind) {
    if (m_pane && m_pane->Name() == kind.name) return *m_pane;
    ClosePane();
    OpenCompany();
    m_pane = std::make_unique<OpenPane>(kind);
    return m_pane->Show();
}

void Host::ClosePane() { m_pane.reset(); }

void FailOnFailedRead() {
    if (const std::optional<std::string> failed = standin::FailedRead())
        throw Failure(
            "cannot read the company file (" + *failed +
            "); nothing was written. Run `velhost repair` to look for damage, or restore a backup.");
}

void Host::Perform(const std::function<void()>& request) {
    if (standin::IsCompanyFileOpen()) standin::ForgetFailedRead();
    try {
        request();
    } catch (...) {
        FailOnFailedRead();
        // The reason for a refusal may be waiting in the queue.
        TurnMessageLoop();
        // As the host's message loop does, a failure that the library lets pass is the end of what the user
        // asked for, not of the host: such as a date-time that the component cannot express.
        try {
            throw;
        } catch (const COleException& failure) {
            throw Failure(std::string("the file-and-pay component failed: ") +
                          _com_error(failure.m_sc).ErrorMessage());
        } catch (const _com_error& failure) {
            throw Failure(std::string("the file-and-pay component failed: ") + failure.ErrorMessage());
        }
    }
    TurnMessageLoop();
    FailOnFailedRead();
}

}  // namespace velhost
