#pragma once

#include <cstdint>
#include <string>

/// The feature bridge, a library that is loaded at run time.
namespace Switchyard {

inline constexpr const char* kLibrary = "Switchyard.DLL";

/// Takes a JSON document of liability payment reminders: action 1 adds them, 2 exports them.
inline constexpr const char* kSyncPayrollLiabEvents = "SyncPayrollLiabEvents";
using SyncPayrollLiabEvents = bool (*)(std::int32_t action, std::string* document);

}  // namespace Switchyard
