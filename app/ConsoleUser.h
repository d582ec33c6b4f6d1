#pragma once

#include "app/ProgressLine.h"
#include "app/Settings.h"

#include <standin/forms/User.h>

namespace velhost {

/// The user at the console, for as long as this object lives.
class ConsoleUser final : public standin::User {
public:
    explicit ConsoleUser(const Settings& settings)
        : m_assumeYes(settings.assumeYes), m_csv(settings.csv), m_previous(standin::SetUser(this)) {}
    ConsoleUser(const ConsoleUser&) = delete;
    ConsoleUser& operator=(const ConsoleUser&) = delete;
    ~ConsoleUser() override { standin::SetUser(m_previous); }

    void Tell(standin::MessageKind kind, const std::string& text) override;
    bool Confirm(const std::string& question) override;
    std::optional<int> Choose(const std::string& question, const std::vector<std::string>& buttons) override;
    /// Without a terminal the window is printed, and OK is clicked only when yes is assumed.
    void Operate(const standin::FormDriver& window) override;
    void ShowProgress(const standin::Progress* progress) override { m_progress.Show(progress); }
    void ShowReport(const standin::ReportTable& report) override;

private:
    bool m_assumeYes;
    bool m_csv;
    ProgressLine m_progress;
    standin::User* m_previous;
};

}  // namespace velhost
