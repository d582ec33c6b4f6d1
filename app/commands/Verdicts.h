#pragma once

#include <string>

namespace velhost {

/// The checks of a self-test, printed one a line as they are judged, and then whether all of them passed.
class Verdicts {
public:
    /// What the checks are called, as in "2 of 9 cases did not pass".
    explicit Verdicts(std::string checks) : m_checks(std::move(checks)) {}

    /// `verdict` is "pass", or what else became of the check.
    void Print(const std::string& verdict, const std::string& check);
    /// Throws Failure unless a check was run and every one passed. `hint` ends the reason.
    void RequireAllPassed(const std::string& hint = {}) const;

private:
    std::string m_checks;
    int m_passed = 0;
    int m_failed = 0;
};

}  // namespace velhost
