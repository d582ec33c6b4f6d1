#include "app/Host.h"

#include "app/Errors.h"

#include <standin/base/ClockControl.h>
#include <standin/base/StartupFolder.h>
#include <standin/base/Telemetry.h>
#include <standin/company/CompanyFile.h>
#include <standin/company/Users.h>
#include <standin/forms/Commands.h>
#include <standin/payroll/Switchyard.h>
#include <velquin/base/Notify.h>

namespace velhost {

Host::Host(Settings settings) : m_settings(std::move(settings)) {
    standin::SetStartupDir(m_settings.home);
    if (m_settings.today) standin::SetClock(*m_settings.today);
    standin::InstallTelemetry();
    standin::InstallSwitchyard();
    standin::InstallHostCommands();
    CNotify<CNotifyInitMod>::NotifyAll({});
}

Host::~Host() { standin::CloseCompanyFile(); }

void Host::OpenCompany() {
    if (standin::IsCompanyFileOpen()) return;
    Require(standin::OpenCompanyFile(CompanyPath()));
    const Util::Status login = standin::LogIn(Util::Utf8ToAnsi(m_settings.user).c_str());
    if (login.Failed()) standin::CloseCompanyFile();
    Require(login);
}

}  // namespace velhost
