#include "app/ConsoleUser.h"

#include "app/Console.h"

#include <iostream>

namespace velhost {

void ConsoleUser::Tell(standin::MessageKind kind, const std::string& text) {
    PrintMessage(kind == standin::MessageKind::Warning ? "Warning: " + text : text);
}

bool ConsoleUser::Confirm(const std::string& question) {
    if (m_assumeYes || !InputIsTerminal()) {
        PrintMessage(question + (m_assumeYes ? " Yes." : " No (--yes would confirm)."));
        return m_assumeYes;
    }
    std::cerr << ForConsole(question) << " [y/N] ";
    std::string answer;
    std::getline(std::cin, answer);
    return answer.starts_with('y') || answer.starts_with('Y');
}

}  // namespace velhost
