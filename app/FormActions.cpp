/*
 * Defines the actions that can be typed against an open form, as a table of name, operands, help
 * and function. Each function gets the form and the rest of the line as one string, and works
 * through the FormDriver. It returns true when it has acted on the form and false when it has just
 * listed what is on offer. Operands that make no sense, and actions the form has no place for, end
 * in an exception.
 */
#include "app/FormActions.h"

#include "app/Console.h"
#include "app/Errors.h"
#include "app/WholeNumber.h"

#include <standin/company/Transactions.h>

namespace velhost {
namespace {

using standin::FormDriver;
using standin::ObjectKind;

/// People count from 1.
std::optional<int> Position(const std::string& text) {
    const std::optional<int> number = WholeNumber<int>(text);
    return number && *number >= 0 ? std::optional(*number - 1) : std::nullopt;
}

int RowOf(const std::string& text) {
    if (const auto row = Position(text)) return *row;
    throw UsageError("'" + text + "' is not the number of a row");
}

// Text that reads as a number is taken as a position, so "3" gives index 2; other text is looked
// up as a title. A column whose title is itself a number must therefore be named by its position.
int ColumnOf(const FormDriver& form, const std::string& text) {
    const auto column = Position(text);
    return column ? *column : form.ColumnNamed(text);
}

bool Tab(const FormDriver& form, const std::string& name) {
    form.SelectTab(name);
    return true;
}

bool Select(const FormDriver& form, const std::string& row) {
    form.SelectRow(RowOf(row));
    return true;
}

bool Cell(const FormDriver& form, const std::string& operands) {
    // Only the first word is split off, so a title may contain blanks: "2 Pay Date" is row index 1
    // and the column "Pay Date".
    const auto [row, column] = SplitFirstWord(operands);
    form.ClickCell(RowOf(row), ColumnOf(form, column));
    return true;
}

bool Double(const FormDriver& form, const std::string& row) {
    form.DoubleClickRow(RowOf(row));
    return true;
}

bool Sort(const FormDriver& form, const std::string& column) {
    form.ClickHeader(ColumnOf(form, column));
    return true;
}

bool Click(const FormDriver& form, const std::string& name) {
    form.Click(name);
    return true;
}

// Answers whether there was anything to print, which lets Menu tell an empty form from one with
// menus.
bool PrintMenu(const std::string& title, const std::vector<standin::DrawnMenuItem>& items) {
    if (!items.empty()) PrintLine(title);
    for (const auto& item : items) PrintLine("  " + item.text + (item.enabled ? "" : " - not available"));
    return !items.empty();
}

bool Menu(const FormDriver& form, const std::string& item) {
    if (!item.empty()) {
        form.ChooseMenuItem(item);
        return true;
    }
    // Without an item, the context menu and every enabled menu of the form are listed.
    bool any = PrintMenu("The selected row", form.ContextMenu());
    for (const standin::DrawnObject& object : form.Objects())
        if (object.kind == ObjectKind::Menu && object.enabled)
            any |= PrintMenu(object.text, form.Menu(object.id));
    if (!any) throw standin::Impossible("there is no menu here");
    return false;
}

bool Choose(const FormDriver& form, const std::string& value) {
    for (const standin::DrawnObject& field : form.Objects()) {
        // The first choice or account field decides: the function returns after it, so later
        // fields are not reached.
        if (field.kind != ObjectKind::Choice && field.kind != ObjectKind::Account) continue;
        if (value.empty())
            for (const std::string& choice : form.Choices(field.id)) PrintLine("  " + choice);
        else
            form.Choose(field.id, value);
        return !value.empty();
    }
    throw standin::Impossible("there is nothing to choose here");
}

bool Refresh(const FormDriver& form, const std::string& /*operands*/) {
    // What other users have saved since, first into the open lists, and then onto the panes.
    Require(standin::RefreshTransactionLists());
    form.Refresh();
    return true;
}

constexpr FormAction kActions[] = {
    {"tab", "NAME", "Go to a tab", Tab},
    {"select", "ROW", "Select a row", Select},
    {"cell", "ROW COLUMN", "Click a cell; the column by its number or its title", Cell},
    {"double", "ROW", "Double-click a row", Double},
    {"sort", "COLUMN", "Click a column's title; again to reverse the order", Sort},
    {"click", "NAME", "Click a button or a link", Click},
    {"menu", "[ITEM]", "List the menus, or choose one of their items", Menu},
    {"choose", "[VALUE]", "List what a field offers, or choose it", Choose},
    {"refresh", "", "Bring what is shown up to date", Refresh},
};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run.
std::span<const FormAction> AllFormActions() { return kActions; }

std::pair<std::string, std::string> SplitFirstWord(const std::string& line) {
    constexpr const char* kBlanks = " \t\r";
    // For a line of blanks the search gives npos, and adding 1 wraps it to 0, which leaves an
    // empty text and two empty results.
    const std::string text = line.substr(0, line.find_last_not_of(kBlanks) + 1);
    // std::min turns npos into the end of the text, so the substr calls below stay in range. For "
    // cell 2 Pay Date" first is 2, gap 6 and rest 7, giving "cell" and "2 Pay Date"; for "refresh"
    // gap and rest are both 7, and the second part is empty.
    const std::size_t first = std::min(text.find_first_not_of(kBlanks), text.size());
    const std::size_t gap = std::min(text.find_first_of(kBlanks, first), text.size());
    const std::size_t rest = std::min(text.find_first_not_of(kBlanks, gap), text.size());
    return {text.substr(first, gap - first), text.substr(rest)};
}

}  // namespace velhost
