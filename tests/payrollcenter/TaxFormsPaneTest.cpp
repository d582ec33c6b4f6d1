/*
 * Tests the pane that lists tax forms: which forms appear, how the user adds, removes and sorts
 * them, and what filing one leaves behind. Show() opens the pane through the host, and Forms()
 * reads the name column from it. Windows that open during a menu command are operated by a
 * FormScript, which has to exist before the command is chosen. The company's taxes decide the
 * initial list, and the user's own changes have to survive reopening the company.
 */
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/PayrollTest.h"

#include <tamsel/payrollcenter/CDashPayForms.h>

#include <standin/forms/FormScript.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Column = PayFormsListCtrl::ColumnIndex;

/// The company of PayrollTest has federal taxes only.
class TaxFormsPane : public PayrollTest {
protected:
    velhost::OpenPane& Show() { return host.ShowPane(velhost::PaneNamed("forms")); }
    std::vector<std::string> Forms() { return Show().Form().List().ColumnTexts(Column::kName); }

    static void AddStateTax() {
        AddItem("CA Withholding", {.type = PayItemType::StateWithholding, .state = StateType::CA});
    }
};

TEST_F(TaxFormsPane, ListsTheFormsOfTheStatesWhoseTaxesTheCompanyHas) {
    EXPECT_THAT(Show().Form().List().RowTexts(0), ElementsAre(HasSubstr("941"), "Federal", "Quarterly"));
    EXPECT_EQ(Forms().size(), 4);
    // Closes the pane before the tax is added, so that the next Forms() shows it anew. The count
    // then grows from four federal forms by three Californian ones to seven.
    host.ClosePane();

    AddStateTax();
    EXPECT_EQ(Forms().size(), 7);
    EXPECT_THAT(Forms().back(), HasSubstr("California DE 88"));
}

TEST_F(TaxFormsPane, AddsAndRemovesAFormForGood) {
    // New York has to be chosen before a row is selected: for a company with federal taxes only,
    // the window starts with an empty list.
    const standin::FormScript addNewYorkForm([](const standin::FormDriver& window) {
        window.Choose(30901, "New York");
        window.SelectRow(0);
        window.Click(51);
    });
    const standin::FormDriver form = Show().Form();
    form.ChooseMenuItem("Add a form to the list");
    EXPECT_THAT(Forms(), testing::Contains(HasSubstr("NYS-45")));

    form.SelectRow(0);
    // Agrees in advance to the question that the removal asks.
    user.answers = {true};
    form.ChooseMenuItem("Remove the selected form from the list");
    EXPECT_THAT(user.questions,
                ElementsAre(HasSubstr("Take 941 Employer's Quarterly Federal Tax Return off")));

    // Closing the pane and reopening the company makes sure that both changes were stored and not
    // just kept in the open list.
    host.ClosePane();
    Reopen();
    const std::vector<std::string> forms = Forms();
    EXPECT_THAT(forms, testing::Contains(HasSubstr("NYS-45")));
    // The spaces around the number match it as a separate word and not as part of a longer one.
    EXPECT_THAT(forms, testing::Not(testing::Contains(HasSubstr(" 941 "))));
}

TEST_F(TaxFormsPane, OffersOnlyTheFormsThatAreNotOnTheList) {
    std::vector<std::string> offered;
    // Starts as true, so that the test fails if the script never runs; the empty `offered` alone
    // would not show that.
    bool okEnabled = true;
    const standin::FormScript look([&](const standin::FormDriver& window) {
        offered = window.List().ColumnTexts(0);
        okEnabled = window.IsEnabled(51);
        EXPECT_TRUE(window.IsVisible(102));
    });

    Show().Form().ChooseMenuItem("Add a form to the list");

    EXPECT_TRUE(offered.empty());
    EXPECT_FALSE(okEnabled);
}

TEST_F(TaxFormsPane, SortsByStateNumberAndFrequency) {
    AddStateTax();
    const standin::FormDriver form = Show().Form();

    form.ClickHeader(Column::kFrequency);
    // The values come in alphabetical order, with equal ones side by side.
    EXPECT_THAT(
        form.List().ColumnTexts(Column::kFrequency),
        ElementsAre("Any", "Annually", "Annually", "Annually", "Quarterly", "Quarterly", "Quarterly"));
    form.ClickHeader(Column::kState);
    // The second click on the same header turns the order round, which brings California to the
    // front, where an unsorted list has a federal form.
    form.ClickHeader(Column::kState);
    EXPECT_EQ(form.List().ColumnTexts(Column::kState).front(), "California");
}

TEST_F(TaxFormsPane, FilesTheSelectedFormAndKeepsACopy) {
    const standin::FormDriver form = Show().Form();
    form.SelectRow(0);
    // A double click is enough to file the form, without the button.
    form.DoubleClickRow(0);

    EXPECT_THAT(user.notices,
                ElementsAre(HasSubstr("941 - Employer's Quarterly Federal Tax Return to be filled")));
    // The copy lies in a folder named after the form, and its file name joins a date stamp and the
    // form's number.
    EXPECT_TRUE(home.Has("TaxFormHistory/941/20240610_941.pdf"));
}

}  // namespace
