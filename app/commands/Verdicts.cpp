#include "app/commands/Verdicts.h"

#include "app/Console.h"
#include "app/Errors.h"

namespace velhost {

void Verdicts::Print(const std::string& verdict, const std::string& check) {
    ++(verdict == "pass" ? m_passed : m_failed);
    PrintLine(verdict + "  " + check);
}

void Verdicts::RequireAllPassed(const std::string& hint) const {
    const std::string more = hint.empty() ? "" : "; " + hint;
    if (m_failed > 0)
        throw Failure(std::to_string(m_failed) + " of " + std::to_string(m_passed + m_failed) + " " +
                      m_checks + " did not pass" + more);
    if (m_passed == 0) throw Failure("no " + m_checks + " were run" + more);
}

}  // namespace velhost
