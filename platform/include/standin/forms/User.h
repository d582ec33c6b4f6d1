#pragma once

#include <string>

namespace standin {

enum class MessageKind { Information, Warning };

/// The person in front of the application: the console in velhost, a script in tests.
/// Texts are Windows-1252.
class User {
public:
    virtual ~User() = default;

    virtual void Tell(MessageKind kind, const std::string& text) = 0;
    /// Answers whether the user agrees.
    virtual bool Confirm(const std::string& question) = 0;
    virtual void ShowBusy(bool /*busy*/) {}
};

/// Answers the user it replaces. With none, messages go to the log and questions are declined.
User* SetUser(User* user);
User& TheUser();

/// For a window of the host that is none of the library's business: says what the host would open.
void TellHostWouldOpen(const std::string& window);

}  // namespace standin
