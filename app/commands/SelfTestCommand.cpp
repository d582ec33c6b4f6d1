#include "app/commands/Commands.h"
#include "app/commands/Verdicts.h"

#include <tamsel/fileandpay/FileAndPayComAdapter.h>
#include <tamsel/frame/BlobUnprotectedStorage.h>
#include <tamsel/liabilities/EFPStatusStringMap.h>

namespace velhost {
namespace {

// How BlobStorageTest is told to save its test blob, and then to delete it again.
constexpr std::int32_t kSaveBlob = 0;
constexpr std::int32_t kDeleteBlob = 1;

struct SelfTest {
    const char* name;
    bool (*passes)();
};

/// The library's own checks that support staff run on a user's machine. The dates engine's needs a file of
/// cases, and so has a command of its own.
constexpr SelfTest kSelfTests[] = {
    {"Blob storage", [] { return BlobStorageTest(kSaveBlob) && BlobStorageTest(kDeleteBlob); }},
    {"File-and-pay conversions", [] { return FileAndPayComAdapter::RunTests() == 0; }},
    {"Liability payment texts", [] { return LiabilityPayment::TestLiabilityPayment().Succeeded(); }},
};

void RunSelfTests(Host& host, const Arguments& /*arguments*/) {
    host.OpenSoundCompany(standin::IntegrityCheck::kFull);
    Verdicts verdicts("self-tests");
    for (const SelfTest& test : kSelfTests) verdicts.Print(test.passes() ? "pass" : "fail", test.name);
    verdicts.RequireAllPassed("the log says why");
}

}  // namespace

Command SelfTestCommand() {
    return {"self-test",
            "Run the library's own self-tests, as support staff do on a user's machine",
            {},
            RunSelfTests};
}

}  // namespace velhost
