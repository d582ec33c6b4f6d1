#pragma once

#include <velquin/base/Status.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace standin {

/// Writes a new company file and leaves it closed. `fill` runs with the new company open, inside one SQL
/// transaction; when it throws, no file is left. An existing file is never replaced.
Util::Status CreateCompanyFile(const std::string& path, const std::function<void()>& fill = {});

/// Opens the one company that the process works on. A file that is not a whole company file of this
/// version is refused and left untouched.
Util::Status OpenCompanyFile(const std::string& path);

void CloseCompanyFile();
bool IsCompanyFileOpen();

enum class IntegrityCheck {
    /// Every page: about 0.3 s for 1,000 employees and two years of paychecks.
    kQuick,
    /// Every page, and every index entry against its row: about 1 s for the same company. An entry that
    /// disagrees with its row reads without an error and passes the quick check.
    kFull,
};

/// SQLite's check of every page of the open company: a page that was overwritten can read without an error,
/// as rows that are not there. Fails naming the tables that are damaged and the first problem found.
Util::Status CheckCompanyFileIntegrity(IntegrityCheck kind = IntegrityCheck::kQuick);

/// Each value of the open company that its column cannot hold, as "TABLE row N, column C, holds 'V'": a text
/// or a fraction where a whole number or an amount belongs, or a text that is no date in a date column. The
/// reads refuse such a value; this finds them all, for the repair. At most `most` of them.
std::vector<std::string> FindValuesOfWrongType(std::size_t most = 100);

/// The first read of the open company that failed since it opened, or since ForgetFailedRead: what could not
/// be read and why, such as "name: no such column: address". Nothing when every read succeeded. A failed read
/// may have been logged and taken for an empty answer on its way, so until it is forgotten the file takes no
/// writes, and whoever asked for the work must fail it.
std::optional<std::string> FailedRead();
void ForgetFailedRead();

}  // namespace standin
