#include "fuzz/inputs/Inputs.h"
#include "support/ProjectPaths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

// The inputs kept from fuzzing, one folder for each fuzz target: those that once made it fail, and a few
// from the edges of what it reads. Each is fed again as the target feeds it, as a test in a process of its
// own, and passes when it is read without a crash, a hang or a sanitizer's report.
namespace {

namespace fs = std::filesystem;

using Feed = void (*)(std::string_view);

const std::map<std::string, Feed>& Feeds() {
    static const std::map<std::string, Feed> kFeeds = {
        {"command_urls", fuzz::FeedCommandUrl},
        {"company_rows", fuzz::FeedCompanyRows},
        {"dates_cases", fuzz::FeedDatesCases},
        {"saved_filings", fuzz::FeedSavedFilings},
    };
    return kFeeds;
}

struct KeptInput {
    std::string target;
    fs::path file;
};

std::vector<KeptInput> KeptInputs() {
    std::vector<KeptInput> inputs;
    for (const auto& [target, feed] : Feeds()) {
        const fs::path folder = SourcePath("tests/fuzzcases/" + target);
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) inputs.push_back({target, entry.path()});
    }
    std::ranges::sort(inputs, {}, &KeptInput::file);
    return inputs;
}

std::string TestName(const testing::TestParamInfo<KeptInput>& info) {
    std::string name = info.param.target + "_" + info.param.file.filename().string();
    for (char& character : name)
        if (!std::isalnum(static_cast<unsigned char>(character))) character = '_';
    return name;
}

class Replay : public testing::TestWithParam<KeptInput> {};

TEST_P(Replay, ReadsWithoutAFault) { Feeds().at(GetParam().target)(ReadFile(GetParam().file.string())); }

INSTANTIATE_TEST_SUITE_P(KeptInputs, Replay, testing::ValuesIn(KeptInputs()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Replay);

}  // namespace
