/*
 * Writes the input over the cases file in the host's home folder, then runs the dates engine's
 * self-test.
 */
#include "fuzz/inputs/Inputs.h"
#include "fuzz/inputs/Workplace.h"

#include <tamsel/liabilities/LiabilityDatesEngine.h>

#include <fstream>

namespace fuzz {

void FeedDatesCases(std::string_view cases) {
    const Workplace& workplace = Workplace::Get();
    // The temporary stream closes when this statement ends, so the bytes are written out before
    // the test starts.
    std::ofstream(workplace.Home() + "/" + kLiabDatesCasesName, std::ios::binary | std::ios::trunc)
        .write(cases.data(), static_cast<std::streamsize>(cases.size()));
    DoLiabDatesEngineTest();
}

}  // namespace fuzz
