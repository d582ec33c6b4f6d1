#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>
#include <velquin/forms/TabList.h>

// What a list of the Payroll Centre does to its cells and its header.

TAMSEL_API void SetHyperlinkStyle(ListObjDrawTag* draw);
/// Takes the hyperlink style back, so that only a status that leads somewhere looks as if it did.
TAMSEL_API void SetPlainStyle(GDrawDeviceType* device);

/// For a click on a column's header. Answers the new direction: ascending, unless it was so already.
TAMSEL_API bool UpdateHeaderSortIndicator(FormObjTag* list, std::int32_t columnId);

/// Never null. The caller deletes the array.
TAMSEL_API char* CopyToNewCharArray(const Util::TString& text);
