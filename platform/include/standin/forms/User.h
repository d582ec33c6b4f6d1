#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class FormDriver;

enum class MessageKind { Information, Warning, Error };

struct ReportTable;

struct Progress {
    std::string caption;
    /// Zero when their number is not known.
    std::int64_t steps = 0;
    std::int64_t done = 0;
};

/// The person in front of the application: the console in velhost, a script in tests.
/// Texts are Windows-1252.
class User {
public:
    virtual ~User() = default;

    virtual void Tell(MessageKind kind, const std::string& text) = 0;
    /// Answers whether the user agrees.
    virtual bool Confirm(const std::string& question) = 0;
    /// Answers the position of the button chosen. By default, to confirm is to choose the first.
    virtual std::optional<int> Choose(const std::string& question, const std::vector<std::string>& buttons);
    /// Works a window that has opened. It is cancelled if it is still open on return.
    virtual void Operate(const FormDriver& /*window*/) {}
    virtual void ShowBusy(bool /*busy*/) {}
    /// Null when the work has ended.
    virtual void ShowProgress(const Progress* /*progress*/) {}
    /// What a report window shows.
    virtual void ShowReport(const ReportTable& /*report*/) {}
};

/// Answers the user it replaces. With none, messages go to the log and questions are declined.
User* SetUser(User* user);
User& TheUser();

/// For a window of the host that is none of the library's business: says what the host would open.
void TellHostWouldOpen(const std::string& window);

}  // namespace standin
