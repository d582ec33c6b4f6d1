// The start-up folder that velhost is given is a path of this system, and velhost keeps within it.

#include "support/Process.h"
#include "support/ProjectPaths.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

using testing::HasSubstr;
using testing::Not;

namespace {

/// A support tool that writes down its arguments and its environment.
void InstallTool(const TempFolder& root, const std::string& folder) {
    root.Write(folder + "/TaxFormDebug",
               "#!/bin/sh\n{ echo \"$# $1\"; env; } > \"$0.ran.part\"\n"
               "mv \"$0.ran.part\" \"$0.ran\"\n");
    chmod(root.Path(folder + "/TaxFormDebug").c_str(), S_IRWXU);
}

/// The tool is not waited for.
std::string WhatTheToolWrote(const TempFolder& root, const std::string& folder) {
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

TEST(StartupFolder, ABackslashInItsNameIsNoSeparator) {
    const TempFolder root;
    const std::string folder = "a\\b";
    // Where a backslash taken for a separator would lead.
    InstallTool(root, "a/b");
    InstallTool(root, folder);
    const std::vector<std::string> environment = GatewayCredentials();

    Process started({VelhostPath(), "--home", root.Path(folder), "tax-form-debug", "7"}, {}, environment);
    const ProcessResult start = started.Wait();
    EXPECT_EQ(start.exitCode, 0) << start.err;
    const std::string ran = WhatTheToolWrote(root, folder);
    EXPECT_THAT(ran, testing::StartsWith("1 7\n"));
    EXPECT_THAT(ran, Not(HasSubstr("VELHOST_GATEWAY")));
    EXPECT_FALSE(root.Has("a/b/TaxFormDebug.ran"));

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
    EXPECT_FALSE(root.Has("a/b/DataDump.xsl"));
}

}  // namespace
