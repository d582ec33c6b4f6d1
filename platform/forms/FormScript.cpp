#include "base/ProcessWide.h"

#include <standin/forms/FormScript.h>

namespace standin {

FormScript::FormScript(Steps steps)
    : m_steps(std::move(steps)), m_previous(std::exchange(ProcessWide<FormScript*>(), this)) {}

FormScript::~FormScript() { ProcessWide<FormScript*>() = m_previous; }

void FormScript::Present(const FormDriver& window) {
    FormScript* script = ProcessWide<FormScript*>();
    if (!script) return TheUser().Operate(window);
    ++script->m_windowCount;
    script->m_steps(window);
}

}  // namespace standin
