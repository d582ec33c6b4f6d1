#pragma once

#include <standin/forms/FormDriver.h>
#include <standin/forms/User.h>

#include <functional>

namespace standin {

/// Works the windows that open while it lives. Messages and questions still reach the user.
class FormScript {
public:
    using Steps = std::function<void(const FormDriver&)>;

    explicit FormScript(Steps steps);
    FormScript(const FormScript&) = delete;
    FormScript& operator=(const FormScript&) = delete;
    ~FormScript();

    /// How many windows it has been given.
    int WindowCount() const { return m_windowCount; }

    /// Gives a window to the newest script, or with none to the user.
    static void Present(const FormDriver& window);

private:
    Steps m_steps;
    FormScript* m_previous;
    int m_windowCount = 0;
};

}  // namespace standin
