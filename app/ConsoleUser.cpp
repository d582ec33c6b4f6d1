/*
 * Answers the application's messages, questions, windows and reports at the console. Questions are
 * put to a person when input is a terminal and yes is not assumed; otherwise they are settled
 * without waiting for input. Message and question texts lose their markup before they are printed.
 */
#include "app/ConsoleUser.h"

#include "app/Console.h"
#include "app/FormPrinter.h"
#include "app/Markup.h"
#include "app/Prompt.h"
#include "app/WholeNumber.h"
#include "app/reports/ReportPrinter.h"

#include <velquin/forms/FormWin.h>

#include <algorithm>
#include <iostream>

namespace velhost {
namespace {

std::string Ask(const std::string& question) {
    // Stays empty at the end of the input, which Confirm takes as a no.
    std::string answer;
    ReadLine(question + ' ', std::cin, answer);
    return answer;
}

const char* Heading(standin::MessageKind kind) {
    using enum standin::MessageKind;
    return kind == Error ? "Error: " : kind == Warning ? "Warning: " : "";
}

}  // namespace

void ConsoleUser::Tell(standin::MessageKind kind, const std::string& text) {
    PrintMessage(Heading(kind) + WithoutMarkup(text));
}

bool ConsoleUser::Confirm(const std::string& question) {
    if (m_assumeYes || !InputIsTerminal()) {
        // The question is printed with the answer it was given, so the output shows what was
        // decided unasked.
        PrintMessage(WithoutMarkup(question) + (m_assumeYes ? " Yes." : " No (--yes would confirm)."));
        return m_assumeYes;
    }
    const std::string answer = Ask(WithoutMarkup(question) + " [y/N]");
    return answer.starts_with('y') || answer.starts_with('Y');
}

std::optional<int> ConsoleUser::Choose(const std::string& question, const std::vector<std::string>& buttons) {
    if (m_assumeYes || !InputIsTerminal()) return User::Choose(question, buttons);
    PrintMessage(WithoutMarkup(question));
    int count = 0;
    for (const std::string& button : buttons) PrintMessage("  " + std::to_string(++count) + "  " + button);
    const std::optional<int> chosen = WholeNumber<int>(Ask("Which one?"));
    // The list is numbered from 1 and the result counts from 0: typing 2 returns 1. Anything
    // outside the list is no choice.
    if (!chosen || *chosen < 1 || *chosen > count) return std::nullopt;
    return *chosen - 1;
}

void ConsoleUser::Operate(const standin::FormDriver& window) {
    // The terminal is tested before m_assumeYes, so at a terminal the window is worked by hand
    // even when yes is assumed.
    if (InputIsTerminal()) return PromptInWindow(window, std::cin);
    // A window that shows its next page on OK, as the liability check does, is worked to its last page. One
    // that refuses OK stays as it was, and is left.
    std::vector<std::string> shown;
    while (window.IsOpen()) {
        const std::vector<std::string> lines = FormLines(window);
        // Unchanged lines mean that the last OK had no visible effect; without this test such a
        // window would be clicked forever.
        if (lines == shown) return;
        for (const std::string& line : lines) PrintConsoleMessage(line);
        shown = lines;
        const std::vector<standin::DrawnObject> objects = window.Objects();
        const bool canConfirm = std::ranges::any_of(objects, [](const standin::DrawnObject& object) {
            return object.id == kOkButton && object.enabled;
        });
        // Tested after printing, so the window's content is shown even when OK may not be clicked.
        if (!m_assumeYes || !canConfirm) return;
        window.Click(kOkButton);
    }
}

void ConsoleUser::ShowReport(const standin::ReportTable& report) { PrintReport(report, m_csv); }

}  // namespace velhost
