#include "app/Console.h"
#include "app/commands/Commands.h"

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
    host.OpenCompany();
    int failed = 0;
    for (const SelfTest& test : kSelfTests) {
        const bool passes = test.passes();
        failed += passes ? 0 : 1;
        PrintLine(std::string(passes ? "pass  " : "fail  ") + test.name);
    }
    if (failed > 0)
        throw Failure(std::to_string(failed) + " of " + std::to_string(std::size(kSelfTests)) +
                      " self-tests did not pass; the log says why");
}

}  // namespace

Command SelfTestCommand() {
    return {"self-test",
            "Run the library's self-tests of blob storage and file-and-pay conversions",
            {},
            RunSelfTests};
}

}  // namespace velhost
