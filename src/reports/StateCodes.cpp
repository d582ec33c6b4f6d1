/*
 * Holds the one table that ties state retirement reports to their payroll item codes, and gives it
 * out whole or by report.
 */
#include "reports/StateCodes.h"

namespace {

constexpr StateCode Code(std::int32_t report, const char* code) { return {ReportType{report}, code}; }

// Sorted by code. A new row must keep the two codes of one report adjacent, because
// RegisterStdReports compares each row only with the one before it.
constexpr StateCode kStateCodes[] = {
    Code(438, "AKSAV"),  Code(439, "ALSAV"), Code(440, "ARSAV"), Code(441, "AZSAV"), Code(427, "CALSAV"),
    Code(427, "CASAV"),  Code(437, "COSAV"), Code(434, "CTSAV"), Code(442, "DCSAV"), Code(443, "DESAV"),
    Code(444, "FLSAV"),  Code(445, "GASAV"), Code(446, "HISAV"), Code(447, "IASAV"), Code(448, "IDSAV"),
    Code(426, "ILLSAV"), Code(426, "ILSAV"), Code(449, "INSAV"), Code(450, "KSSAV"), Code(451, "KYSAV"),
    Code(452, "LASAV"),  Code(435, "MASAV"), Code(453, "MDSAV"), Code(454, "MESAV"), Code(455, "MISAV"),
    Code(456, "MNSAV"),  Code(457, "MOSAV"), Code(458, "MSSAV"), Code(459, "MTSAV"), Code(460, "NCSAV"),
    Code(461, "NDSAV"),  Code(462, "NESAV"), Code(463, "NHSAV"), Code(464, "NJSAV"), Code(465, "NMSAV"),
    Code(466, "NVSAV"),  Code(467, "NYSAV"), Code(468, "OHSAV"), Code(469, "OKSAV"), Code(425, "ORESAV"),
    Code(425, "ORSAV"),  Code(470, "PASAV"), Code(471, "PRSAV"), Code(472, "RISAV"), Code(473, "SCSAV"),
    Code(474, "SDSAV"),  Code(475, "TNSAV"), Code(476, "TXSAV"), Code(477, "UTSAV"), Code(478, "VASAV"),
    Code(479, "VTSAV"),  Code(436, "WASAV"), Code(480, "WISAV"), Code(481, "WVSAV"), Code(482, "WYSAV"),
};

}  // namespace

std::span<const StateCode> StateCodes() { return kStateCodes; }

// The scan keeps the table's order: 425 gives ORESAV, then ORSAV, while 438 gives AKSAV alone. The
// pointers are to string literals, so they outlive the vector.
std::vector<const char*> StateCodesOf(ReportType report) {
    std::vector<const char*> codes;
    for (const auto& [owner, code] : kStateCodes)
        if (owner == report) codes.push_back(code);
    return codes;
}
