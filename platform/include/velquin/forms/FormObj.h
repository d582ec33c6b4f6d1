#pragma once

// What can be asked of one object of a form. A null object is passed over.

#include <velquin/forms/FormEvent.h>
#include <velquin/forms/Look.h>
#include <velquin/windows/Geometry.h>

/// "&" marks the access key of a button's or link's caption.
void FormObjSetTitle(FormObjTag* object, const Util::TString& title);
void FormObjSetFont(FormObjTag* object, GlueFont font);
/// A null colour stays as it is.
void FormObjSetColor(FormObjTag* object, const RGBColor* text, const RGBColor* background);
/// In the coordinates of its window.
RECT FormObjGetRect(const FormObjTag* object);

inline constexpr std::int32_t kNoRow = -1;
inline constexpr std::int32_t kNoColumn = -1;

/// The column of a list's header that shows the order of the rows.
struct SortIndicator {
    std::int32_t columnId = kNoColumn;
    bool ascending = true;
};

SortIndicator FormObjGetSortIndicator(const FormObjTag* list);
/// Takes the indicator off the column that had it.
void FormObjSetSortIndicator(FormObjTag* list, SortIndicator indicator);
