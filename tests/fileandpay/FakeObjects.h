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

#define IDLE_METHOD(Name, ...)                                           \
    HRESULT raw_##Name(COM_EACH(COM_PARAMETER_, __VA_ARGS__)) override { \
        return standin::Perform([] {});                                  \
    }
#define IDLE_RAW_METHOD(Name, ...)             \
    HRESULT raw_##Name(__VA_ARGS__) override { \
        return standin::Perform([] {});        \
    }
// The methods of an interface that has some: include its list in the specialisation.
//
//     template <class Object>
//     struct Idle<IExample, Object> : Object {
//         using Object::Object;
//     #define METHOD IDLE_METHOD
//     #define RAW_METHOD IDLE_RAW_METHOD
//     #include <velquin/component/rules/IExample.def>
//     };

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
template <class Object>
struct Idle<IComplianceItem, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IComplianceItem.def>
};
template <class Object>
struct Idle<IComplianceRulesInfo, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IComplianceRulesInfo.def>
};
template <class Object>
struct Idle<IComplianceRulesValidator, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IComplianceRulesValidator.def>
};
template <class Object>
struct Idle<IEnrollmentGroup, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IEnrollmentGroup.def>
};
template <class Object>
struct Idle<IPaymentPeriod, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IPaymentPeriod.def>
};
template <class Object>
struct Idle<IPaymentPeriod2, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IPaymentPeriod2.def>
};
template <class Object>
struct Idle<IPaymentRulesInfo2, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IPaymentRulesInfo2.def>
};
template <class Object>
struct Idle<IPaymentRulesInfo3, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IPaymentRulesInfo3.def>
};
template <class Object>
struct Idle<IPaymentRulesInfo4, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IPaymentRulesInfo4.def>
};
template <class Object>
struct Idle<IRulesFormTemplate, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IRulesFormTemplate.def>
};
template <class Object>
struct Idle<IRulesInfo, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IRulesInfo.def>
};
template <class Object>
struct Idle<IRulesPaymentTemplate, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IRulesPaymentTemplate.def>
};
template <class Object>
struct Idle<IRulesPaymentTemplate2, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/IRulesPaymentTemplate2.def>
};
template <class Object>
struct Idle<ISubmitMethod, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/ISubmitMethod.def>
};
template <class Object>
struct Idle<ISubmitMethod2, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/rules/ISubmitMethod2.def>
};
#pragma GCC diagnostic pop
