#include "support/CompanyTest.h"
#include "support/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Words = std::vector<std::string>;

/// Any command that opens the company and changes nothing.
const Words kOpenCompany{"open", "velw:pay_schedules"};

const Words kNewSmall{"--today", "2024-06-10", "new", "--employees", "2", "--years", "1"};

std::map<std::string, std::string> FilesOf(const TempFolder& home) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path()))
        files[entry.path()] = entry.is_directory() ? "" : ReadFile(entry.path());
    return files;
}

void ExpectRefused(const TempFolder& home, const Words& words, int exitCode, const std::string& reason) {
    SCOPED_TRACE(testing::PrintToString(words));
    const auto before = FilesOf(home);
    const ProcessResult result = RunVelhost(home, words);
    EXPECT_EQ(result.exitCode, exitCode);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
    EXPECT_TRUE(FilesOf(home) == before);
}

TEST(NewCommand, RemovesTheDraftsOfRunsThatAreGoneButNotOfOneThatRuns) {
    const TempFolder home;
    // A process that has ended, as a killed run has.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string running = std::to_string(getpid());
    for (const std::string& name :
         {"company.db.draft" + std::to_string(gone), "company.db.draft" + std::to_string(gone) + "-journal",
          "company.db.draft" + running, std::string("company.db.draftnotes")})
        home.Write(name, "left");
    ASSERT_EQ(RunVelhost(home, kNewSmall).exitCode, 0);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(home.Path()))
        if (entry.path().filename().string().find(".draft") != std::string::npos)
            left.push_back(entry.path().filename());
    std::ranges::sort(left);
    EXPECT_THAT(left, ElementsAre("company.db.draft" + running, "company.db.draftnotes"));
}

TEST(NewCommand, WritesTheSameRowsForTheSameArguments) {
    const TempFolder first;
    const TempFolder second;
    ASSERT_EQ(RunVelhost(first, kNewSmall).exitCode, 0);
    ASSERT_EQ(RunVelhost(second, kNewSmall).exitCode, 0);

    EXPECT_THAT(RunSql(first.Path("company.db"), "SELECT COUNT(*) FROM es_paycheck_header"),
                ElementsAre("52"));
    // Each file has an identity of its own.
    for (const TempFolder* home : {&first, &second})
        RunSql(home->Path("company.db"), "UPDATE preferences SET file_guid = ''");
    for (const std::string& table :
         RunSql(first.Path("company.db"), "SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        const std::string select = "SELECT * FROM " + table;
        EXPECT_EQ(RunSql(first.Path("company.db"), select), RunSql(second.Path("company.db"), select))
            << table;
    }
}

TEST(NewCommand, RefusesBadUsage) {
    const TempFolder home;
    ExpectRefused(home, {"--today", "2023-02-29", "new"}, 2, "'2023-02-29' is not a date");
    ExpectRefused(home, {"new", "--quickly"}, 2, "--quickly");
    ExpectRefused(home, {"new", "--employees", "0"}, 2, "--employees must be from 1 to");
    ExpectRefused(home, {"new", "--employees", "many"}, 2, "'many' is not a whole number");
    ExpectRefused(home, {"new", "--years", "51"}, 2, "--years must be from 1 to 50");
    ExpectRefused(home, {"--today", "0001-06-01", "new"}, 1, "before the year 1");
}

TEST(NewCommand, NeverOverwrites) {
    const TempFolder home;
    ASSERT_EQ(RunVelhost(home, kNewSmall).exitCode, 0);
    ExpectRefused(home, {"new"}, 1, "it already exists");
}

TEST(OpeningACompany, MakesTheSampleOnFirstUse) {
    const TempFolder home;
    const ProcessResult first = RunVelhost(home, kOpenCompany);
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_THAT(first.err, HasSubstr("Made a sample company"));
    EXPECT_THAT(RunSql(home.Path("company.db"), "SELECT COUNT(*) FROM abmc_employee"), ElementsAre("12"));
    EXPECT_THAT(RunVelhost(home, kOpenCompany).err, testing::Not(HasSubstr("Made a sample company")));
}

TEST(OpeningACompany, RefusesWhatIsNotAWholeCompanyFile) {
    const TempFolder home;
    ASSERT_EQ(RunVelhost(home, kNewSmall).exitCode, 0);
    const std::string whole = home.Read("company.db");
    const auto changed = [&](const std::string& statements) {
        home.Write("company.db", whole);
        RunSql(home.Path("company.db"), statements);
        return home.Read("company.db");
    };
    const std::string otherDatabase = changed("PRAGMA application_id = 7");
    const std::string otherVersion = changed("PRAGMA user_version = 99");
    // Its lists and transactions would be read as empty, each time they are read.
    const std::string renamedColumn = changed("ALTER TABLE name RENAME COLUMN address TO street");
    const std::string droppedColumn = changed("ALTER TABLE es_paycheck_lineitem DROP COLUMN memo");
    const std::string droppedTable = changed("DROP TABLE workers_comp_code");

    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "not a company file"},
        {"Dear Sir or Madam,\n", "not a company file"},
        {otherDatabase, "not a company file"},
        {otherVersion, "from another version"},
        {renamedColumn, "its table name has no column address"},
        {droppedColumn, "its table es_paycheck_lineitem has no column memo"},
        {droppedTable, "it has no table workers_comp_code"},
        {whole.substr(0, whole.size() / 2), "cut off"},
        {whole.substr(0, whole.size() - 1), "cut off"},
    };
    for (const auto& [content, reason] : cases) {
        home.Write("company.db", content);
        ExpectRefused(home, kOpenCompany, 1, reason);
    }
}

}  // namespace
