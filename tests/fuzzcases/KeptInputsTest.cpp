#include "fuzz/inputs/Inputs.h"
#include "support/ProjectPaths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

// The inputs that once made a fuzz target fail, one folder for each target, fed again as the target feeds
// them. Each is a test of its own, in a process of its own; it passes when the input is read without a
// crash, a hang or a sanitizer's report.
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

}  // namespace
