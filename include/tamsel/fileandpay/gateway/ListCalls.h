#pragma once

// The calls that every list adapter of the gateway has. Its `Count` is as of the list's last read: adding,
// deleting and clearing leave it as it was.
//
// `Add` first writes the item into its own object. When a property of the item, or of a record inside it,
// is refused, nothing is added and the call answers that code.

// clang-format off
#define DECLARE_LIST_CALLS(ItemAdapter, AddedItem)                                                          \
public:                                                                                                     \
    HRESULT Item(std::int32_t index, ItemAdapter& item);                                                    \
    HRESULT Add(AddedItem item, std::int32_t& index);                                                       \
    HRESULT Delete(std::int32_t index);                                                                     \
    HRESULT Clear()
// clang-format on
