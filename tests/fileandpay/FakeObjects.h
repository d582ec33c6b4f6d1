#pragma once

// Component objects for testing the adapters apart from any real rules.

#include "support/ComFaults.h"
#include "support/LogCapture.h"
#include "support/Values.h"

#include <standin/component/RulesRecords.h>
#include <standin/windows/ComRegistry.h>

#include <gmock/gmock.h>

// The lists of entries name their interfaces without the namespace.
using namespace Rules;

/// COM is running, and the list is the only class that it knows.
class ComTest : public testing::Test {
protected:
    ComTest() {
        CoInitialize();
        standin::RegisterComClass(Rules::CLSID_RulesList, [] { return standin::MakeRulesList(); });
    }
    ~ComTest() override { CoUninitialize(); }

    LogCapture log;
    ComFaults faults;
};

using standin::Idle;
