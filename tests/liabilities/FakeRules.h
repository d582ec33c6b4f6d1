#pragma once

// A small file-and-pay component for the scheduled liabilities. Its rules pay every template monthly, due on
// the 15th of the next month; its preferred schedule is quarterly, due at the end of the month after the
// quarter. A template whose id begins with "E" must go with a form; one with the id "UNKNOWN" has no period.

#include <map>
#include <string>

class FakeRules {
public:
    FakeRules();
    ~FakeRules();
    FakeRules(const FakeRules&) = delete;
    FakeRules& operator=(const FakeRules&) = delete;

    /// How often the component was asked for a period, by rules template id.
    std::map<std::string, int> periodRequests;
};
