// The start-up folder that velhost is given is a path of this system, and velhost keeps within it.

#include "support/Process.h"
#include "support/ProjectPaths.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

using testing::HasSubstr;
using testing::Not;

namespace {

/// A support tool that writes down its arguments and its environment.
void InstallTool(const TempFolder& root, const std::string& folder) {
    // The script writes to a ".part" file and renames it when whole, so a reader that waits for
    // ".ran" cannot find half a text. Its first line holds the count of arguments and the first
    // one; the environment follows.
    root.Write(folder + "/TaxFormDebug",
               "#!/bin/sh\n{ echo \"$# $1\"; env; } > \"$0.ran.part\"\n"
               "mv \"$0.ran.part\" \"$0.ran\"\n");
    // The file is written as plain text and needs the execute permission before it can be started.
    chmod(root.Path(folder + "/TaxFormDebug").c_str(), S_IRWXU);
}

/// The tool is not waited for.
std::string WhatTheToolWrote(const TempFolder& root, const std::string& folder) {
    // Waits up to 200 x 25 ms, or 5 seconds, and gives an empty text if the tool has not run by
    // then.
    for (int tries = 0; tries < 200 && !root.Has(folder + "/TaxFormDebug.ran"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return root.Has(folder + "/TaxFormDebug.ran") ? root.Read(folder + "/TaxFormDebug.ran") : "";
}

TEST(StartupFolder, AnEmptyOneIsRefused) {
    // A command that is refused before it opens a company, in case the folder were taken for the root.
    Process velhost({VelhostPath(), "--home", "", "dump", "nothing"});
    const ProcessResult run = velhost.Wait();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "velhost: --home needs the name of a folder\n");
}

// The folder is named "a\b", one name on this system. The tool and the data files must be found in
// it, not in the folder "b" inside "a".
TEST(StartupFolder, ABackslashInItsNameIsNoSeparator) {
    const TempFolder root;
    const std::string folder = "a\\b";
    // Where a backslash taken for a separator would lead.
    InstallTool(root, "a/b");
    InstallTool(root, folder);
    // Velhost is started with these variables so that the test can see they are not handed on to
    // the tool.
    const std::vector<std::string> environment = GatewayCredentials();

    Process started({VelhostPath(), "--home", root.Path(folder), "tax-form-debug", "7"}, {}, environment);
    const ProcessResult start = started.Wait();
    EXPECT_EQ(start.exitCode, 0) << start.err;
    const std::string ran = WhatTheToolWrote(root, folder);
    // The tool got one argument, the 7, as the first line of its text shows.
    EXPECT_THAT(ran, testing::StartsWith("1 7\n"));
    EXPECT_THAT(ran, Not(HasSubstr("VELHOST_GATEWAY")));
    // Checked after the wait above, so a tool wrongly started in the other folder has had time to
    // leave its file.
    EXPECT_FALSE(root.Has("a/b/TaxFormDebug.ran"));

    // A marker in the other folder: the dump below would overwrite it if the backslash led there.
    root.Write("a/b/Payroll_Tax_Forms.xml", "another's");
    const auto velhost = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {VelhostPath(), "--home", root.Path(folder), "--today", "2024-06-10"});
        return Process(words).Wait();
    };
    EXPECT_EQ(velhost({"new", "--employees", "1", "--years", "1"}).exitCode, 0);
    const ProcessResult dump = velhost({"dump", "forms"});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(dump.out, root.Path(folder + "/Payroll_Tax_Forms.xml") + "\n");
    EXPECT_THAT(root.Read(folder + "/Payroll_Tax_Forms.xml"), HasSubstr("</Table>"));
    EXPECT_EQ(root.Read("a/b/Payroll_Tax_Forms.xml"), "another's");
    // A dump also writes its stylesheet, which must not land in the other folder either.
    EXPECT_FALSE(root.Has("a/b/DataDump.xsl"));
}

TEST(StartupFolder, ItsPathPrintsAsItIsInEveryMessage) {
    // A path is UTF-8 already: the console must not take it for the application's 8-bit text and
    // convert it again, which printed "x-é" as "x-Ã©".
    const TempFolder root;
    // The bytes C3 A9 are "é" in UTF-8.
    const std::string home = root.Path("x-\xC3\xA9");
    namespace fs = std::filesystem;
    fs::create_directory(home);
    const auto velhost = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {VelhostPath(), "--home", home, "--today", "2024-06-10", "--yes"});
        return Process(words).Wait();
    };
    // Moves a file or folder aside and puts the opposite kind in its place, so that velhost cannot
    // write there: a folder where it wants a file, or an empty file where it wants a folder. This
    // holds for the root user too, whom permissions would not stop.
    const auto swap = [&](const std::string& name, bool asFolder) {
        fs::rename(home + "/" + name, home + "/" + name + ".kept");
        if (asFolder)
            fs::create_directory(home + "/" + name);
        else
            root.Write("x-\xC3\xA9/" + name, "");
    };
    // Undoes swap: what stands in the place must go before the kept original can be renamed back.
    const auto restore = [&](const std::string& name) {
        fs::remove_all(home + "/" + name);
        fs::rename(home + "/" + name + ".kept", home + "/" + name);
    };

    // A folder under the database's name makes the open fail. It is empty and is removed again,
    // since the next step makes a real company there.
    fs::create_directory(home + "/company.db");
    const ProcessResult failedOpen = velhost({"show", "liabilities"});
    EXPECT_EQ(failedOpen.exitCode, 1);
    EXPECT_THAT(failedOpen.err, HasSubstr("cannot open " + home + "/company.db: "));
    fs::remove(home + "/company.db");
    // The cases below need the company and the log of this dump: swap renames the log and would
    // throw if it were missing.
    ASSERT_EQ(velhost({"new", "--employees", "1", "--years", "1"}).exitCode, 0);
    ASSERT_EQ(velhost({"dump", "ytd"}).exitCode, 0);

    // One failing or talkative command: prepare sets the folder up, words are run, and undo puts
    // the folder back. Their order counts, as the third case leaves the backups folder that the
    // fourth moves aside.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::vector<std::string> words;
        std::string expected;
        std::function<void()> undo;
    };
    const std::vector<Case> cases = {
        {"a company made over another",
         [] {},
         {"new"},
         "cannot create " + home + "/company.db: it already exists",
         [] {}},
        {"a dump that cannot be written",
         [&] { swap("logs/velp_ytd_schema_dump.log", true); },
         {"dump", "ytd"},
         "cannot write " + home + "/logs/velp_ytd_schema_dump.log",
         [&] { restore("logs/velp_ytd_schema_dump.log"); }},
        {"the repair's backup",
         [] {},
         {"repair"},
         "The company was backed up to " + home + "/backups/company-",
         [] {}},
        {"a backup that fails",
         [&] { swap("backups", false); },
         {"repair"},
         "[" + home + "/backups/company-",
         [&] { restore("backups"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.prepare();
        const ProcessResult run = velhost(test.words);
        // Undone before the checks, so the next case starts from a whole folder whatever this one
        // gave.
        test.undo();
        EXPECT_THAT(run.out + run.err, HasSubstr(test.expected));
        // C3 83 is "Ã", the start of what "é" becomes when its two bytes are each converted to
        // UTF-8 once more.
        EXPECT_THAT(run.out + run.err, Not(HasSubstr("x-\xC3\x83")));
    }
}

}  // namespace
