#include "support/CompanyTest.h"

#include <tamsel/liabilities/AskForBankAccountUI.h>

#include <standin/company/Lists.h>
#include <standin/forms/FormScript.h>
#include <velquin/forms/FormWin.h>

namespace {

constexpr FormObjId kAccountField = 101;

class AskForBankAccount : public CompanyTest {
protected:
    AskForBankAccount() { standin::AddElement<CAccnt>("Checking"); }

    /// Runs the picker with `steps` as the user, and answers the button that closed it.
    int Ask(standin::FormScript::Steps steps) {
        const standin::FormScript script(std::move(steps));
        return picker.DoModal();
    }

    AskForBankAccountUI picker;
};

TEST_F(AskForBankAccount, KeepsOkFromClosingUntilAnAccountIsChosen) {
    bool stayedOpen = false;
    EXPECT_EQ(Ask([&](const standin::FormDriver& window) {
                  window.Click(kOkButton);
                  stayedOpen = window.IsOpen();
                  window.Choose(kAccountField, "Checking");
                  window.Click(kOkButton);
              }),
              kOkButton);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(picker.GetAccount().GetName(), "Checking");
}

TEST_F(AskForBankAccount, CancelClosesItWhateverWasChosen) {
    EXPECT_EQ(Ask([](const standin::FormDriver& window) {
                  window.Choose(kAccountField, "Checking");
                  window.Click(kCancelButton);
              }),
              kCancelButton);
}

}  // namespace
