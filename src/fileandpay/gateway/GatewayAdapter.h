#pragma once

// What the source of a gateway adapter needs. Each source names its family's `kSource` for the log.

#include "fileandpay/AdapterForm.h"

using FileAndPay::In;
using FileAndPay::Out;
using FileAndPay::Whole;

// clang-format off
/// The calls of a list whose items are adapters, as DECLARE_LIST_CALLS declared them.
#define DEFINE_LIST_CALLS(List, ItemAdapter, AddedItem)                                                     \
    HRESULT List##Adapter::Item(std::int32_t index, ItemAdapter& item) {                                    \
        return WRAPPED_CALL(Item, In(index), Out(item));                                                    \
    }                                                                                                       \
    HRESULT List##Adapter::Add(AddedItem item, std::int32_t& index) {                                       \
        return WRAPPED_CALL(Add, Whole(item), Out(index));                                                  \
    }                                                                                                       \
    DEFINE_LIST_REMOVALS(List)

#define DEFINE_LIST_REMOVALS(List)                                                                          \
    HRESULT List##Adapter::Delete(std::int32_t index) { return WRAPPED_CALL(Delete, In(index)); }           \
    HRESULT List##Adapter::Clear() { return WRAPPED_CALL(Clear); }
// clang-format on
