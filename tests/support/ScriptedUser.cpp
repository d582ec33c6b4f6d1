#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

void ScriptedUser::Tell(standin::MessageKind kind, const std::string& text) {
    (kind == standin::MessageKind::Warning ? warnings : notices).push_back(text);
}

bool ScriptedUser::Confirm(const std::string& question) {
    questions.push_back(question);
    if (answers.empty()) {
        ADD_FAILURE() << "Unexpected question: " << question;
        return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}
