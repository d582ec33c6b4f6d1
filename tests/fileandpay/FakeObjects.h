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

/// Adds an interface's methods to `Object`. They are calls like any other, but succeed without a result.
template <class Interface, class Object = standin::ComObject<Interface>>
struct Idle : Object {
    using Object::Object;
};

#define IDLE_METHOD(Name, ...)                 \
    HRESULT raw_##Name(__VA_ARGS__) override { \
        return standin::Perform([] {});        \
    }
#define IDLE_METHODS(Name)                    \
    template <class Object>                   \
    struct Idle<Name, Object> : Object {      \
        using Object::Object;                 \
        Name##_ENTRIES(COM_OMIT, IDLE_METHOD) \
    }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
IDLE_METHODS(IComplianceItem);
IDLE_METHODS(IComplianceRulesInfo);
IDLE_METHODS(IComplianceRulesValidator);
IDLE_METHODS(IEnrollmentGroup);
IDLE_METHODS(IPaymentPeriod);
IDLE_METHODS(IPaymentPeriod2);
IDLE_METHODS(IPaymentRulesInfo2);
IDLE_METHODS(IPaymentRulesInfo3);
IDLE_METHODS(IPaymentRulesInfo4);
IDLE_METHODS(IRulesFormTemplate);
IDLE_METHODS(IRulesInfo);
IDLE_METHODS(IRulesPaymentTemplate);
IDLE_METHODS(IRulesPaymentTemplate2);
IDLE_METHODS(ISubmitMethod);
IDLE_METHODS(ISubmitMethod2);
#pragma GCC diagnostic pop
