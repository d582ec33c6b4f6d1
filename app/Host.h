#pragma once

#include "app/Settings.h"

namespace velhost {

/// The application around the library: brings it up in the host's order, and takes it down again.
class Host {
public:
    explicit Host(Settings settings);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    const Settings& GetSettings() const { return m_settings; }
    std::string CompanyPath() const { return m_settings.home + "/company.db"; }

    /// Opens the company of the start-up folder, unless it is open already. Where there is none, a sample
    /// company is made first. Throws Failure.
    void OpenCompany();

private:
    Settings m_settings;
};

}  // namespace velhost
