#pragma once

#include <tamsel/export.h>

#include <velquin/base/Date.h>
#include <velquin/forms/TabList.h>

// What a row of the Payroll Centre says about the work it stands for: its status and how soon it is due.

/// The entries of the string list that names a row's status.
enum class RowStatus : std::int16_t { Done = 1, ToPrint, ToSend, Due, Overdue, InProgress };

TAMSEL_API const Util::TString& GetStatusText(RowStatus status);
TAMSEL_API bool IsStatusText(const Util::TString& text, RowStatus status);

inline bool IsToPrintStatusText(const Util::TString& text) { return IsStatusText(text, RowStatus::ToPrint); }
inline bool IsUnsentStatusText(const Util::TString& text) { return IsStatusText(text, RowStatus::ToSend); }
TAMSEL_API bool IsRejectedStatusText(const Util::TString& text);

/// Draws nothing for a status that asks for nothing.
TAMSEL_API void DrawPaymentStatusIcon(GDrawDeviceType* device, const RECT& rect, const Util::TString& status);

/// How far off a date is: "Overdue", "Due", "Tomorrow", "3 Days", ... "> 6 Months". Empty when either date
/// is impossible, such as 31 April; the null date is overdue.
TAMSEL_API Util::TString FormatDueText(DateType32 due, DateType32 reference);
