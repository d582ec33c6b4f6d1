/*
 * Starts the external tax form tool from folders with awkward names and checks the argument it
 * gets, or the warning shown when it cannot start. The tool is a small shell script that the
 * fixture installs, which leaves its arguments in a file beside itself.
 */
#include "support/HostTest.h"

#include <tamsel/diagnostics/TaxFormDebug.h>

#include <standin/base/StartupFolder.h>

#include <sys/stat.h>
#include <sys/wait.h>

using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class TaxFormDebug : public HostTest {
protected:
    void Install(const std::string& name) {
        home.Write(name, "#!/bin/sh\necho \"$# $1\" > \"$0.arguments\"\n");
        chmod(home.Path(name).c_str(), S_IRWXU);
    }
};

TEST_F(TaxFormDebug, StartsTheToolFromAFolderThatAShellWouldMisread) {
    // A shell that read this path unquoted would split it at the blank, end the command at the
    // semicolon and expand $HOME.
    Install("a b; $HOME/TaxFormDebug");
    standin::SetStartupDir(home.Path("a b; $HOME"));

    ASSERT_TRUE(DebugVelPayrollTaxForms(-941));
    // The tool runs as a child that the call does not wait for; once it has ended, its file is
    // complete.
    wait(nullptr);
    EXPECT_EQ(home.Read("a b; $HOME/TaxFormDebug.arguments"), "1 -941\n");
}

TEST_F(TaxFormDebug, WarnsWhenTheToolIsMissingOrCannotRun) {
    EXPECT_FALSE(DebugVelPayrollTaxForms(1));
    // The file now exists but has no execute permission, unlike one that Install makes.
    home.Write("TaxFormDebug", "not a program");
    EXPECT_FALSE(DebugVelPayrollTaxForms(1));

    const auto warning = StartsWith("TaxFormDebug is not installed in " + home.Path("") + ". See https://");
    EXPECT_THAT(user.warnings, ElementsAre(warning, warning));
}

TEST_F(TaxFormDebug, AQuotationMarkInTheFolderStartsNoOtherProgram) {
    Install("other");
    // Pasted between quotation marks, this folder would close the quotes after "other" and so
    // start the script of that name.
    standin::SetStartupDir(home.Path("other\" \""));

    EXPECT_FALSE(DebugVelPayrollTaxForms(1));
    EXPECT_THAT(user.warnings, SizeIs(1));
}

}  // namespace
