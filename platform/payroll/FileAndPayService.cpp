#include <standin/payroll/FileAndPayService.h>
#include <velquin/base/Strings.h>

namespace standin {

Util::TString EPaymentReference(TransPtrType payment) { return Util::FormatString("EFP%07u", payment); }

Util::TString AgencyAckNumberFor(TransPtrType payment) {
    // Looks like an agency's number, and is the same each time.
    constexpr std::uint32_t kScramble = 7919;
    return Util::FormatString("27%08u", payment * kScramble % 100000000U);
}

}  // namespace standin
