/*
 * Cuts a batch into single statements and turns the few forms that SQLite does not take into ones
 * it does. The two steps are separate: a batch is split first, then each statement is matched as a
 * whole against the rewrites.
 */
#include "company/EmbeddedSqlDialect.h"

#include "base/ProcessWide.h"

#include <boost/algorithm/string/trim.hpp>
#include <sqlite3.h>

#include <regex>

namespace standin {
namespace {

struct Rewrite {
    const char* pattern;
    const char* replacement;
};

// A pattern must match the whole statement, whatever its case: "DELETE t WHERE a = 1" becomes
// "DELETE FROM t WHERE a = 1". A dot does not match a line break, so a statement broken within
// such a part stays as it is.
constexpr Rewrite kRewrites[] = {
    // A scratch table that an earlier run left behind must not block this one.
    {R"(CREATE TABLE (\w+)(.*))", "DROP TABLE IF EXISTS temp.$1; CREATE TEMP TABLE $1$2"},
    {R"((INSERT INTO \w+ \([^)]*\)) \((SELECT .*)\))", "$1 $2"},
    {R"(DELETE (\w+ WHERE .*))", "DELETE FROM $1"},
};

struct CompiledRewrites : std::vector<std::pair<std::regex, const char*>> {
    CompiledRewrites() {
        for (const auto& [pattern, replacement] : kRewrites)
            emplace_back(std::regex(pattern, std::regex::icase), replacement);
    }
};

}  // namespace

std::vector<std::string> SplitSqlBatch(std::string_view batch) {
    std::vector<std::string> statements(1);
    for (const char character : batch) {
        // A semicolon inside a quoted text ends nothing.
        if (character == ';' && sqlite3_complete((statements.back() + ';').c_str()) != 0)
            statements.emplace_back();
        else
            statements.back() += character;
    }
    for (std::string& statement : statements) boost::trim(statement);
    // Repeated or closing semicolons leave empty pieces: "A; ;B;" gives "A" and "B".
    std::erase(statements, "");
    return statements;
}

std::string ToSqliteDialect(const std::string& statement) {
    // The first match wins, and its result is not matched again.
    for (const auto& [pattern, replacement] : ProcessWide<CompiledRewrites>())
        if (std::smatch match; std::regex_match(statement, match, pattern)) return match.format(replacement);
    return statement;
}

}  // namespace standin
