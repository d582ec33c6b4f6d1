#pragma once

#include <velquin/base/TString.h>

namespace velhost::sample {

/// What an employee does and how they are paid. A larger company repeats the same few positions.
struct Position {
    enum Trait : unsigned {
        kSalaried = 1 << 0,
        kWorksOnSite = 1 << 1,
        kEarnsCommission = 1 << 2,
        kDirectDeposit = 1 << 3,
        kInsured = 1 << 4,
        kSavesForRetirement = 1 << 5,
    };

    bool Has(Trait trait) const { return (traits & trait) != 0; }

    /// At the start. For a pay period if salaried, else for an hour.
    int cents;
    /// In a pay period.
    int hours;
    const char* workersCompCode;
    unsigned traits;
};

// Employees are counted from 0.
const Position& PositionOf(int employee);
Util::TString NameOf(int employee);

}  // namespace velhost::sample
