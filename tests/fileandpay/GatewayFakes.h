#pragma once

// Component objects for testing the gateway's adapters apart from the stand-in gateway.

#include "fileandpay/FakeObjects.h"

#include <standin/component/GatewayRecords.h>

using namespace PayrollGateway_Core;
using namespace PayrollGateway_UI;
using namespace PSPGateway_ServiceAdapter;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
template <class Object>
struct Idle<IEFPSubcategoryList, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IEFPSubcategoryList.def>
};
template <class Object>
struct Idle<IEFPPayment, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IEFPPayment.def>
};
template <class Object>
struct Idle<IEFPPaymentTransactionList, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IEFPPaymentTransactionList.def>
};
template <class Object>
struct Idle<IEFPTransactionAckList, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IEFPTransactionAckList.def>
};
template <class Object>
struct Idle<IEFPTransactionErrorList, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IEFPTransactionErrorList.def>
};
template <class Object>
struct Idle<IEFPTransactionResponseList, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IEFPTransactionResponseList.def>
};
template <class Object>
struct Idle<IEFPTransactionProcessor, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IEFPTransactionProcessor.def>
};
template <class Object>
struct Idle<IBillPaymentSplitList, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IBillPaymentSplitList.def>
};
template <class Object>
struct Idle<ITransactionGuidList, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/ITransactionGuidList.def>
};
template <class Object>
struct Idle<IPaymentInfoList, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IPaymentInfoList.def>
};
template <class Object>
struct Idle<IFeeTransactionList, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IFeeTransactionList.def>
};
template <class Object>
struct Idle<IProcessingErrorList, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IProcessingErrorList.def>
};
template <class Object>
struct Idle<IVendorPaymentTransactionResponseList, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IVendorPaymentTransactionResponseList.def>
};
template <class Object>
struct Idle<IVendorTransactionProcessor, Object> : Object {
    using Object::Object;
#define METHOD IDLE_METHOD
#define RAW_METHOD IDLE_RAW_METHOD
#include <velquin/component/gateway/IVendorTransactionProcessor.def>
};
#pragma GCC diagnostic pop
