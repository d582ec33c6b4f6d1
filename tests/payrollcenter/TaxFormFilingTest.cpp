// What keeps the user from filing a tax form: a payroll service without the form, and employees' profiles
// that form W-2 finds wanting.

#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/PayrollTest.h"

#include <tamsel/payrollcenter/CDashPayForms.h>

#include <standin/payroll/Subscription.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The company of PayrollTest has federal taxes only, and an employee without an address.
class TaxFormFiling : public PayrollTest {
protected:
    /// Selects the first form whose number has `number` in it, and files it.
    void File(const std::string& number) {
        // Shows the pane on every call, so a test may change the subscription or the switches
        // between two filings.
        const standin::FormDriver form = host.ShowPane(velhost::PaneNamed("forms")).Form();
        const std::vector<std::string> numbers = form.List().ColumnTexts(PayFormsListCtrl::kName);
        const auto row = std::ranges::find_if(
            numbers, [&](const std::string& name) { return name.find(number) != std::string::npos; });
        // A failed ASSERT leaves this helper but not the test that called it. It also keeps the
        // end iterator from being turned into a row number below.
        ASSERT_NE(row, numbers.end()) << number;
        form.SelectRow(static_cast<int>(row - numbers.begin()));
        form.Click(CDashPayForms::kFileButton);
    }
};

// Standard is tried with a state form and Basic with a federal one, so each refusal has its own
// wording. ElementsAre demands exactly one question and one notice, which rules out a filing
// notice beside the one about the web site.
TEST_F(TaxFormFiling, AServiceWithoutTheFormOffersToChangeTheService) {
    struct Case {
        FSService service;
        bool isStateForm;
        const char* says;
    };
    for (const auto& [service, isStateForm, says] :
         {Case{FSService::Standard, true, "federal forms only"},
          Case{FSService::Basic, false, "does not include tax forms"}}) {
        SCOPED_TRACE(says);
        ASSERT_TRUE(standin::SaveSubscription(standin::PaidSubscription(service)).Succeeded());
        // A state's forms are listed once the company has a tax of that state, so without this
        // item File() would find no "DE 9".
        if (isStateForm)
            AddItem("CA Withholding", {.type = PayItemType::StateWithholding, .state = StateType::CA});
        // The answer has to be ready before File(), because the question is asked while the form
        // is being filed.
        user.choices = {"Change my payroll service"};
        File(isStateForm ? "DE 9" : "941");
        EXPECT_THAT(user.questions, ElementsAre(HasSubstr(says)));
        // and files nothing.
        EXPECT_THAT(user.notices, ElementsAre(HasSubstr("the payroll service's web site")));
        // Questions and notices pile up in `user`, so they are emptied before the next service is
        // tried.
        user.questions.clear();
        user.notices.clear();
        host.ClosePane();
    }
}

TEST_F(TaxFormFiling, FormW2FirstPointsToTheProfilesThatLackWhatItNeeds) {
    // Turns on the check of the profiles; the last test files the same form without it.
    home.Write("switches.ini", "[CleanData]\nEnableEmployeeRequiredInfoW2=1\n");
    ASSERT_TRUE(standin::SaveSubscription(standin::PaidSubscription()).Succeeded());

    // Choosing the Employee Centre has to stop the filing: the one notice allowed is the one about
    // going there.
    user.choices = {"Go to the Employee Centre"};
    File("W-2");
    EXPECT_THAT(user.questions, ElementsAre(HasSubstr("Some employees' profiles lack what form W-2 needs")));
    EXPECT_THAT(user.notices, ElementsAre(HasSubstr("the Employee Centre")));

    user.notices.clear();
    // The profiles are as incomplete as before, but this choice goes on to the filing.
    user.choices = {"File anyway"};
    File("W-2");
    EXPECT_THAT(user.notices, ElementsAre(HasSubstr("to be filled")));
}

TEST_F(TaxFormFiling, FormW2IsFiledStraightAwayWhenTheSwitchIsOff) {
    ASSERT_TRUE(standin::SaveSubscription(standin::PaidSubscription()).Succeeded());
    // The employee still lacks an address, so the missing question is due to the switch and not to
    // better data.
    File("W-2");
    EXPECT_THAT(user.questions, IsEmpty());
    EXPECT_THAT(user.notices, ElementsAre(HasSubstr("to be filled")));
}

}  // namespace
