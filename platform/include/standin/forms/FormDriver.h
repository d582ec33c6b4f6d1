#pragma once

#include <standin/forms/Drawn.h>

#include <stdexcept>

namespace standin {

/// What a person could not do: click a hidden button, select a row that is not there.
struct Impossible : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A person at a form: reads what is drawn, and acts through the form's real events. The page of the active
/// tab counts as part of the form. Rows and columns count from 0, though from 1 in what Impossible says.
/// A name is a caption or enough of it to tell it from the others, in either case.
class FormDriver {
public:
    explicit FormDriver(FormMgrTag& form) : m_form(&form) {}

    /// False once the window has been closed.
    bool IsOpen() const;
    std::string Title() const;

    /// The visible objects, from top to bottom.
    std::vector<DrawnObject> Objects() const;
    DrawnObject Object(FormObjId id) const;
    bool IsVisible(FormObjId id) const { return Object(id).visible; }
    bool IsEnabled(FormObjId id) const { return Object(id).enabled; }
    std::string Text(FormObjId id) const { return Object(id).text; }
    ToolTipInfoTag HelpText(FormObjId id) const;

    void Click(FormObjId id) const;
    void Click(const std::string& name) const;

    /// The list or list box that is visible.
    bool HasList() const;
    DrawnList List() const;
    void SelectRow(int row) const;
    void ClickCell(int row, int column) const;
    void DoubleClickRow(int row) const;
    void ClickHeader(int column) const;
    int ColumnNamed(const std::string& name) const;

    /// Empty when the form has no tab set.
    std::vector<DrawnTab> Tabs() const;
    void SelectTab(const std::string& name) const;

    /// Opens a menu object, and answers its items.
    std::vector<DrawnMenuItem> Menu(FormObjId id) const;
    /// The list's, for the selected row. Empty when it offers none.
    std::vector<DrawnMenuItem> ContextMenu() const;
    /// Chooses an item of any of these menus. Answers whether the command was carried out.
    bool ChooseMenuItem(MenuCommandId id) const;
    bool ChooseMenuItem(const std::string& name) const;

    /// What a choice or an account field offers.
    std::vector<std::string> Choices(FormObjId id) const;
    void Choose(FormObjId id, const std::string& name) const;

    /// As the host's refresh command does: for what other users changed, and for the active page.
    void Refresh() const;

private:
    FormMgrTag* m_form;
};

}  // namespace standin
