// A file of the start-up folder is written as a new file that takes its name once it is whole, or added to:
// a link that stands in its place is replaced, and what it leads to is never written.

#include "support/TempFolder.h"

#include <velquin/base/LogFile.h>
#include <velquin/windows/CFile.h>

#include <gmock/gmock.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class WrittenFile : public testing::Test {
protected:
    /// `name` in the folder is a link to a file outside it.
    void Link(const std::string& name) {
        outside.Write("target", "kept");
        fs::create_symlink(outside.Path("target"), home.Path(name));
    }

    void ExpectTargetKept() const { EXPECT_EQ(outside.Read("target"), "kept"); }

    TempFolder home;
    TempFolder outside;
};

TEST_F(WrittenFile, AReplacedOneIsNewAndTakesTheNameOfALink) {
    Link("report.txt");
    {
        CFile file(home.Path("report.txt").c_str(), CFile::Mode::Replace);
        file.Write("new");
    }
    ExpectTargetKept();
    EXPECT_FALSE(fs::is_symlink(home.Path("report.txt")));
    EXPECT_EQ(home.Read("report.txt"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Path()), fs::directory_iterator()), 1);
}

TEST_F(WrittenFile, OneThatIsClearedOrAddedToIsANewFileInPlaceOfALink) {
    Link("dump.log");
    CLogFile cleared;
    EXPECT_TRUE(cleared.Open(home.Path("dump.log").c_str()) && cleared.Clear() && cleared.Print("new"));
    cleared.Close();
    ExpectTargetKept();
    EXPECT_EQ(home.Read("dump.log"), "new");

    Link("velhost.log");
    CLogFile added;
    EXPECT_TRUE(added.Open(home.Path("velhost.log").c_str()) && added.Print("more"));
    added.Close();
    ExpectTargetKept();
    EXPECT_FALSE(fs::is_symlink(home.Path("velhost.log")));
    EXPECT_EQ(home.Read("velhost.log"), "more");
}

}  // namespace
