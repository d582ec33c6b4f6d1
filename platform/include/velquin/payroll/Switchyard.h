#pragma once

#include <velquin/windows/Automation.h>

#include <string>

/// The feature bridge, a library that is loaded at run time.
namespace Switchyard {

inline constexpr const char* kLibrary = "Switchyard.DLL";

/// Takes a JSON document of liability payment reminders: action 1 adds them, 2 exports them.
inline constexpr const char* kSyncPayrollLiabEvents = "SyncPayrollLiabEvents";
using SyncPayrollLiabEvents = bool (*)(std::int32_t action, std::string* document);

/// What the move of a company's payroll to the new platform would change.
enum class PlanKind : std::int32_t { Subscription = 1, Billing = 2 };

/// Answers whether the user has yet to consent to that move. The caller frees the two texts.
inline constexpr const char* kIsPayrollConsentReqd = "isPayrollConsentReqdForL2OM";
using IsPayrollConsentReqd = bool (*)(std::int32_t* oldPlan, BSTR* oldName, std::int32_t* newPlan,
                                      PlanKind* kind, BSTR* newName);

}  // namespace Switchyard
