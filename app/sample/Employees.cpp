#include "app/sample/Employees.h"

#include "app/sample/Aspects.h"
#include "app/sample/Names.h"

#include <velquin/base/Strings.h>
#include <velquin/company/CName.h>

#include <numeric>

namespace velhost::sample {
namespace {

using enum Position::Trait;

// The part-time clerk never reaches the unemployment taxes' wage limit, so that every quarter owes some.
constexpr auto kPositions = std::to_array<Position>({
    {2615'00, 80, kClericalCode, kSalaried | kDirectDeposit | kInsured},
    {34'00, 80, kCarpentryCode, kWorksOnSite | kSavesForRetirement},
    {2300'00, 80, kSalesCode, kSalaried | kEarnsCommission | kDirectDeposit},
    {18'00, 12, kClericalCode, 0},
    {38'50, 80, kCarpentryCode, kWorksOnSite | kDirectDeposit | kInsured},
    {24'75, 80, kCarpentryCode, kWorksOnSite},
    {29'25, 72, kClericalCode, kDirectDeposit | kSavesForRetirement},
    {27'00, 80, kCarpentryCode, kWorksOnSite},
});

constexpr std::array kFirstNames{"Maria",  "James", "Priya", "Daniel", "Grace", "Tomas", "Hannah", "Wei",
                                 "Olivia", "Andre", "Sofia", "Kevin",  "Nadia", "Lucas", "Emily",  "Omar",
                                 "Rachel", "Diego", "Alice", "Samuel", "Yuki",  "Peter", "Leah"};
constexpr std::array kLastNames{"Alvarez", "Whitfield", "Raman",  "Okafor",   "Lindqvist", "Novak",
                                "Brooks",  "Chen",      "O'Neal", "Dubois",   "Marino",    "Tran",
                                "Haddad",  "Ferreira",  "Walsh",  "Siddiqui", "Stein",     "Morales",
                                "Pruitt",  "Boateng",   "Sato",   "Kowalski", "Garner",    "Ibarra",
                                "Nguyen",  "Ellison",   "Park",   "Vance",    "Yoder"};

// Walking both lists at once gives every pair before any comes again. From then on a middle initial differs.
constexpr int kNamePairs = kFirstNames.size() * kLastNames.size();
static_assert(std::gcd(kFirstNames.size(), kLastNames.size()) == 1);
static_assert(kLargestSize.employees <= kNamePairs * ('Z' - 'A' + 2));

const char* FirstNameOf(int employee) { return kFirstNames[employee % kFirstNames.size()]; }
const char* LastNameOf(int employee) { return kLastNames[employee % kLastNames.size()]; }

}  // namespace

const Position& PositionOf(int employee) { return kPositions[employee % kPositions.size()]; }

Util::TString NameOf(int employee) {
    const int round = employee / kNamePairs;
    const Util::TString initial = round == 0 ? "" : Util::FormatString("%c. ", 'A' + round - 1);
    return Util::FormatString("%s %s%s", FirstNameOf(employee), initial.c_str(), LastNameOf(employee));
}

void AddEmployees(const Plan& plan) {
    const int next = plan.PayrollCount();
    const auto schedule =
        standin::AddElement<CPaySchedule>("Every other Friday", {.frequency = PayFrequency::BiWeekly,
                                                                 .periodEnd = plan.PeriodEnd(next),
                                                                 .payDate = plan.PayDate(next),
                                                                 .leadDays = 2});
    for (int employee = 0; employee < plan.size.employees; ++employee) {
        standin::AddElement<CName>(NameOf(employee),
                                   {.type = NameType::Employee,
                                    .accountNumber = Util::FormatString("E%04d", employee + 1),
                                    .firstName = FirstNameOf(employee),
                                    .lastName = LastNameOf(employee),
                                    .paySchedule = schedule.GetRecNum(),
                                    .stateLived = StateType::CA,
                                    .stateWorked = StateType::CA});
    }
}

}  // namespace velhost::sample
