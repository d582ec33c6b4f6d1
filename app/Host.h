#pragma once

#include "app/Settings.h"

#include <standin/company/CompanyFile.h>

#include <functional>
#include <memory>
#include <optional>

namespace velhost {

class GatewayInstalled;
class OpenPane;
class RulesBridgeInstalled;
struct PaneKind;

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
    /// Opens the company and checks every page of it, for what writes, sends or repairs: a damaged page can
    /// read without an error, as rows that are not there. The full check also compares every index with its
    /// table. Throws Failure naming the damaged tables.
    void OpenSoundCompany(standin::IntegrityCheck kind = standin::IntegrityCheck::kQuick);

    /// Opens the company and shows a pane in place of the one before. A pane that is on show already stays
    /// as the user has left it, so that its rows keep their numbers. Throws Failure.
    OpenPane& ShowPane(const PaneKind& kind);
    /// Null when there is none.
    OpenPane* ShownPane() const { return m_pane.get(); }
    void ClosePane();

    /// Does what the user asked for and then, even when that throws, takes a turn of the message loop. A
    /// failure of the component that reaches it is thrown on as a Failure.
    void Perform(const std::function<void()>& request);

private:
    Settings m_settings;
    std::unique_ptr<RulesBridgeInstalled> m_rules;
    std::unique_ptr<GatewayInstalled> m_gateway;
    bool m_isFileAndPayStarted = false;
    /// The most thorough check that the open company has passed, if any.
    std::optional<standin::IntegrityCheck> m_checkedSound;
    std::unique_ptr<OpenPane> m_pane;
};

/// A read that failed on the way may have been taken for an empty answer, so it fails what was asked, even
/// when the rest went through: throws Failure naming what could not be read, if anything.
void FailOnFailedRead();

}  // namespace velhost
