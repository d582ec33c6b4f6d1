/*
 * Turns a form into lines for the console or into a table for CSV. FormLines walks the form's
 * objects in their order and hands them to a Page, which decides whether each one starts a line or
 * joins the last; a list becomes one block through TableOf and ListLines. TextLines uses the same
 * Page but passes on only what IsReadable accepts. The CSV path goes round Page and gives a bare
 * Table to PrintTable, so the row numbers, sort arrows and cell marks of the screen never reach
 * it.
 */
#include "app/FormPrinter.h"

#include "app/Console.h"
#include "app/Markup.h"
#include "app/Table.h"

namespace velhost {
namespace {

using standin::DrawnCell;
using standin::DrawnList;
using standin::DrawnObject;
using standin::FormDriver;
using enum standin::ObjectKind;

std::string PlainText(const DrawnCell& cell) { return cell.text; }

// A cell with a check state shows only its box, and its text is dropped. Otherwise the icon
// becomes a prefix: an overdue cell with the text "Tax" reads "!! Tax".
std::string MarkedText(const DrawnCell& cell) {
    if (cell.checked) return *cell.checked ? "[x]" : "[ ]";
    return (cell.icon == StatusIcon::Overdue     ? "!! "
            : cell.icon == StatusIcon::Attention ? "! "
                                                 : "") +
           cell.text;
}

// The texts go into the table unconverted, because Grid in Table.cpp converts every cell when the
// table is laid out.
Table TableOf(const DrawnList& list, std::string (*textOf)(const DrawnCell&)) {
    Table table;
    for (const DrawnCell& title : list.header)
        table.columns.push_back({title.text, title.justification == FieldJustType::Right});
    for (const standin::DrawnRow& row : list.rows) {
        Table::Row& texts = table.rows.emplace_back();
        for (const DrawnCell& cell : row) texts.push_back(textOf(cell));
    }
    return table;
}

std::vector<std::string> ListLines(const DrawnList& list) {
    Table table = TableOf(list, MarkedText);
    // The number column must go in before the sort mark is added: columnId counts from 1, and with
    // "#" at index 0 it is also the index of the sorted title.
    table.columns.insert(table.columns.begin(), {"#", true});
    if (list.sort.columnId > 0)
        table.columns.at(list.sort.columnId).title += list.sort.ascending ? " ^" : " v";
    for (int row = 0; Table::Row & texts : table.rows) {
        // selectedRow counts from 0 and the printed number from 1, so with selectedRow 2 the third
        // row begins with ">3".
        texts.insert(texts.begin(), (row == list.selectedRow ? ">" : "") + std::to_string(row + 1));
        ++row;
    }
    std::vector<std::string> lines = AlignedLines(table);
    if (list.rows.empty()) lines.emplace_back("(none)");
    lines.emplace_back();
    return lines;
}

std::string TabsLine(const FormDriver& form) {
    std::string line = "Tabs:";
    for (const standin::DrawnTab& tab : form.Tabs())
        line += tab.active ? "  >" + tab.title + "<" : "  " + tab.title;
    return line;
}

bool IsControl(const DrawnObject& object) {
    return object.kind == Button || object.kind == Link || object.kind == Menu;
}

// A choice or an account counts even when it is empty, while a text or an icon needs a text or a
// label.
bool IsReadable(const DrawnObject& object) {
    const bool isField = object.kind == Choice || object.kind == Account;
    return isField || ((object.kind == Text || object.kind == Icon) && !(object.text + object.label).empty());
}

// A disabled menu with the text "Pay" gives "[Pay (menu) - not available]".
std::string ControlText(const DrawnObject& control) {
    const std::string caption = control.text + (control.kind == Menu ? " (menu)" : "");
    return "[" + caption + (control.enabled ? "]" : " - not available]");
}

std::string ReadableText(const DrawnObject& object) {
    return (object.label.empty() ? "" : object.label + ": ") + WithoutMarkup(object.text);
}

/// Puts an icon on the line of what follows it, and controls side by side.
class Page {
public:
    void Add(const DrawnObject& object) {
        // An icon takes whatever object comes next onto its line, but a control takes only another
        // control. Either flag is set only after a line was added, so lines.back() exists when
        // joins is true.
        const bool joins = m_lastWasIcon || (m_lastWasControl && IsControl(object));
        // A labelled object shows one value, such as a name from the company file: it stays on its line.
        const bool isValue = !object.label.empty();
        const std::string raw = IsControl(object) ? ControlText(object) : ReadableText(object);
        const std::string text = isValue ? OneLineForConsole(raw) : ForConsole(raw);
        joins ? lines.back() += "  " + text : lines.emplace_back(text);
        m_lastWasIcon = object.kind == Icon;
        m_lastWasControl = IsControl(object);
    }

    // Takes lines that are converted for the console already, unlike the other Add. Clearing both
    // flags makes the object after a block start a line of its own.
    void Add(const std::vector<std::string>& block) {
        lines.insert(lines.end(), block.begin(), block.end());
        m_lastWasIcon = m_lastWasControl = false;
    }

    std::vector<std::string> lines;

private:
    bool m_lastWasIcon = false;
    bool m_lastWasControl = false;
};

Table TableOfTexts(const FormDriver& form) {
    Table table{.columns = {{"Label"}, {"Text"}}};
    for (const DrawnObject& object : form.Objects())
        if (IsReadable(object)) table.rows.push_back({object.label, WithoutMarkup(object.text)});
    return table;
}

}  // namespace

std::vector<std::string> FormLines(const FormDriver& form) {
    Page page;
    if (!form.Title().empty()) page.Add({ForConsole(form.Title()), ""});
    for (const DrawnObject& object : form.Objects()) {
        if (object.kind == List || object.kind == ListBox) page.Add(ListLines(form.List()));
        if (object.kind == Tabs) page.Add({OneLineForConsole(TabsLine(form)), ""});
        if (IsControl(object) || IsReadable(object)) page.Add(object);
    }
    // The title, the tabs and a list each leave a blank line behind them to set off what follows;
    // at the end of the form there is nothing to set off.
    if (!page.lines.empty() && page.lines.back().empty()) page.lines.pop_back();
    return page.lines;
}

std::vector<std::string> TextLines(const FormDriver& form) {
    Page page;
    for (const DrawnObject& object : form.Objects())
        if (IsReadable(object)) page.Add(object);
    return page.lines;
}

void PrintForm(const FormDriver& form, bool csv) {
    if (csv) return PrintTable(form.HasList() ? TableOf(form.List(), PlainText) : TableOfTexts(form), true);
    for (const std::string& line : FormLines(form)) PrintConsoleLine(line);
}

}  // namespace velhost
