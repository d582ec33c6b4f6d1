#include "support/Process.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace {

using testing::HasSubstr;

constexpr const char* kResultsSetting = "TAMSEL_SAMPLE_RESULTS";

bool ResultsAsked() { return std::getenv(kResultsSetting) != nullptr; }

// The tests below run this program by hand over these three. In any other run they pass.
TEST(Sample, Passes) {}
TEST(Sample, Fails) {
    if (ResultsAsked()) ADD_FAILURE() << "as asked";
}
TEST(Sample, Crashes) {
    if (ResultsAsked()) std::abort();
}

ProcessResult RunSamples(const std::string& output) {
    return Process({std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=Sample.*",
                    "--gtest_output=" + output},
                   {}, {std::string(kResultsSetting) + "=1"})
        .Wait();
}

TEST(RunByHand, WritesOneReportOfEveryTestIntoTheFileAskedFor) {
    const struct {
        const char* format;
        const char* totals;
        const char* name;
        const char* check;
    } cases[] = {
        {"xml", R"(<testsuites tests="3" failures="2" disabled="0" errors="0")", R"(name="%s")",
         "import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])"},
        {"json", "{\n  \"tests\": 3,\n  \"failures\": 2,\n  \"disabled\": 0,\n  \"errors\": 0,",
         R"("name": "%s")", "import sys, json; json.load(open(sys.argv[1]))"},
    };
    for (const auto& [format, totals, name, check] : cases) {
        SCOPED_TRACE(format);
        const TempFolder folder;
        const std::string file = folder.Path(std::string("report.") + format);
        EXPECT_EQ(RunSamples(std::string(format) + ":" + file).exitCode, 1);

        const std::string report = ReadFile(file);
        EXPECT_THAT(report, HasSubstr(totals));
        for (const char* test : {"Passes", "Fails", "Crashes"}) {
            char wanted[64];
            std::snprintf(wanted, sizeof wanted, name, test);
            EXPECT_THAT(report, HasSubstr(wanted));
        }
        EXPECT_THAT(report, HasSubstr("as asked"));
        EXPECT_THAT(report, HasSubstr("ended by signal 6"));
        EXPECT_EQ(Process({"python3", "-c", check, file}).Wait().exitCode, 0) << report;
    }
}

TEST(RunByHand, HasEachTestWriteItsOwnReportIntoAFolder) {
    const TempFolder folder;
    RunSamples("xml:" + folder.Path() + "/");
    const auto files = std::filesystem::directory_iterator(folder.Path());
    // The crashed test leaves none, and the listing of the tests writes none either.
    EXPECT_EQ(std::distance(begin(files), end(files)), 2);
}

}  // namespace
