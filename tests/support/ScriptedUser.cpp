/*
 * Records what the program tells or asks the user, and answers from the queues that the test has
 * filled, in order. A question or window that the test did not expect is a test failure.
 */
#include "support/ScriptedUser.h"

#include <standin/forms/FormDriver.h>

#include <gtest/gtest.h>

#include <algorithm>

void ScriptedUser::Tell(standin::MessageKind kind, const std::string& text) {
    (kind == standin::MessageKind::Information ? notices : warnings).push_back(text);
}

bool ScriptedUser::Confirm(const std::string& question) {
    questions.push_back(question);
    if (answers.empty()) {
        // ADD_FAILURE does not end the test, so an answer is still needed.
        ADD_FAILURE() << "Unexpected question: " << question;
        return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<int> ScriptedUser::Choose(const std::string& question,
                                        const std::vector<std::string>& buttons) {
    // With no choice lined up the base class answers, and nothing is recorded at this point.
    if (choices.empty()) return User::Choose(question, buttons);
    questions.push_back(question);
    const auto chosen = std::ranges::find(buttons, choices.front());
    EXPECT_NE(chosen, buttons.end()) << "No button " << choices.front();
    choices.pop_front();
    return static_cast<int>(chosen - buttons.begin());
}

void ScriptedUser::Operate(const standin::FormDriver& window) {
    ADD_FAILURE() << "Unexpected window: " << window.Title();
}
