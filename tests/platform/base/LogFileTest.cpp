/*
 * Checks that a log entry cannot spread over several lines: line breaks and other control
 * characters in its text are written out as visible escapes.
 */
#include "support/TempFolder.h"

#include <standin/base/LogSink.h>

#include <boost/algorithm/string/split.hpp>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::EndsWith;

namespace {

TEST(LogFile, AnEntryIsOneLineWhateverItsTextHolds) {
    const TempFolder folder;
    const standin::LogSink sink = standin::LogFileSink(folder.Path("velhost.log"));
    sink({Util::LogLevel::Warning, Util::LogEvent::General, "test", "Ada\nlevel 6 forged\r\x1B[2J\x9D"});
    sink({Util::LogLevel::Warning, Util::LogEvent::General, "test", "next"});

    std::vector<std::string> lines;
    boost::split(lines, folder.Read("velhost.log"), [](char c) { return c == '\n'; });
    // The forged second line stays within the first entry. The empty last piece shows that the
    // file ends with a line break.
    EXPECT_THAT(lines,
                ElementsAre(EndsWith("] Ada\\nlevel 6 forged\\r\\x1B[2J\\x9D"), EndsWith("] next"), ""));
}

}  // namespace
