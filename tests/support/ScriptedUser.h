#pragma once

#include <standin/forms/User.h>
#include <standin/reports/ReportTable.h>

#include <deque>
#include <vector>

/// The user in a test: keeps what it is shown, and gives the answers that the test has lined up.
class ScriptedUser final : public standin::User {
public:
    ScriptedUser() : m_previous(standin::SetUser(this)) {}
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;
    ~ScriptedUser() override { standin::SetUser(m_previous); }

    void Tell(standin::MessageKind kind, const std::string& text) override;
    bool Confirm(const std::string& question) override;
    std::optional<int> Choose(const std::string& question, const std::vector<std::string>& buttons) override;
    /// Fails the test: a window that is expected belongs to a standin::FormScript.
    void Operate(const standin::FormDriver& window) override;
    void ShowReport(const standin::ReportTable& report) override { reports.push_back(report); }
    void ShowProgress(const standin::Progress* shown) override {
        if (shown) progress.push_back(*shown);
    }

    /// For the next questions. A question without an answer fails the test.
    std::deque<bool> answers;
    /// Captions of the buttons to choose next. Without one, an answer takes the first button or none.
    std::deque<std::string> choices;

    std::vector<std::string> notices;
    /// Errors too.
    std::vector<std::string> warnings;
    std::vector<std::string> questions;
    /// A report window shows its report in standin::ProcessAppMessages.
    std::vector<standin::ReportTable> reports;
    /// Each state of a progress display, as it was shown.
    std::vector<standin::Progress> progress;

private:
    standin::User* m_previous;
};
