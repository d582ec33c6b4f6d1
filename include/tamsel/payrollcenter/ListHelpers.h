#pragma once

#include <tamsel/export.h>

#include <velquin/base/Date.h>
#include <velquin/base/Money.h>
#include <velquin/forms/Messages.h>
#include <velquin/forms/TabList.h>

class TransTag;

/// The entries of the string list that names a row's status.
enum class RowStatus : std::int16_t { Done = 1, ToPrint, ToSend, Due, Overdue, InProgress };

TAMSEL_API const Util::TString& GetStatusText(RowStatus status);
TAMSEL_API bool IsStatusText(const Util::TString& text, RowStatus status);

inline bool IsToPrintStatusText(const Util::TString& text) { return IsStatusText(text, RowStatus::ToPrint); }
inline bool IsUnsentStatusText(const Util::TString& text) { return IsStatusText(text, RowStatus::ToSend); }
TAMSEL_API bool IsRejectedStatusText(const Util::TString& text);

/// How far off a date is: "Overdue", "Due", "Tomorrow", "3 Days", ... "> 6 Months". Empty when either date
/// is impossible, such as 31 April; the null date is overdue.
TAMSEL_API Util::TString FormatDueText(DateType32 due, DateType32 reference);

/// Draws nothing for a status that asks for nothing.
TAMSEL_API void DrawPaymentStatusIcon(GDrawDeviceType* device, const RECT& rect, const Util::TString& status);
TAMSEL_API void SetHyperlinkStyle(ListObjDrawTag* draw);
/// Takes the hyperlink style back, so that only a status that leads somewhere looks as if it did.
TAMSEL_API void SetPlainStyle(GDrawDeviceType* device);

/// For a click on a column's header. Answers the new direction: ascending, unless it was so already.
TAMSEL_API bool UpdateHeaderSortIndicator(FormObjTag* list, std::int32_t columnId);

/// The sum of the transaction's direct deposit lines. Empty when it has none, or is null.
TAMSEL_API BalType SumTargetsOfPayItemType(const TransTag* transaction);

/// Never null. The caller deletes the array.
TAMSEL_API char* CopyToNewCharArray(const Util::TString& text);

/// Puts the texts in the places of %1 to %9. The place of a null text stays as it is.
template <std::convertible_to<const char*>... Texts>
void FormatPositional(Util::TString& result, const Util::TString& pattern, Texts... texts) {
    char place[] = "%0";
    [[maybe_unused]] const auto orPlace = [&place](const char* text) {
        ++place[1];
        return Util::TString(text ? text : place);
    };
    result = FillParameters(pattern, {orPlace(texts)...});
}
