// The picker of the bank account that pays liability checks.

#include "support/CompanyTest.h"

#include <tamsel/liabilities/AskForBankAccountUI.h>

#include <standin/company/Lists.h>
#include <standin/company/Preferences.h>
#include <standin/forms/FormScript.h>
#include <velquin/forms/FormWin.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr FormObjId kAccountField = 101;

class AskForBankAccount : public CompanyTest {
protected:
    AskForBankAccount() {
        standin::AddElement<CAccnt>("Checking");
        standin::AddElement<CAccnt>("Euro", {.isForeignCurrency = true});
        standin::AddElement<CAccnt>("Rent", {.type = AccountType::Expense});
    }

    static void UseCurrencies(const char* home) {
        ASSERT_TRUE(standin::ChangePreferences([home](standin::Preferences& preferences) {
                        preferences.usesMultiCurrency = true;
                        preferences.homeCurrency = home;
                    }).Succeeded());
    }

    /// What the field offered, and the account chosen with OK: `tries` are chosen one after another, and
    /// OK is clicked after each while the picker stays open.
    std::vector<std::string> Pick(std::initializer_list<const char*> tries) {
        std::vector<std::string> offered;
        const standin::FormScript script([&](const standin::FormDriver& window) {
            offered = window.Choices(kAccountField);
            for (const char* name : tries) {
                if (!window.IsOpen()) break;
                window.Choose(kAccountField, name);
                window.Click(kOkButton);
            }
        });
        AskForBankAccountUI picker;
        closedBy = picker.DoModal();
        chosen = picker.GetAccount().GetName().c_str();
        return offered;
    }

    int closedBy = 0;
    std::string chosen;
};

TEST_F(AskForBankAccount, OffersTheBankAccountsInTheHomeCurrencyAndAnswersTheOneChosen) {
    EXPECT_THAT(Pick({"Checking"}), ElementsAre("Checking"));
    EXPECT_EQ(closedBy, kOkButton);
    EXPECT_EQ(chosen, "Checking");
}

TEST_F(AskForBankAccount, RefusesOKWithoutAnAccount) {
    const standin::FormScript script([](const standin::FormDriver& window) {
        window.Click(kOkButton);
        EXPECT_TRUE(window.IsOpen());
        window.Click(kCancelButton);
    });
    AskForBankAccountUI picker;
    EXPECT_EQ(picker.DoModal(), kCancelButton);
    EXPECT_TRUE(picker.IsAccountInvalid());
}

TEST_F(AskForBankAccount, CancelClosesItWhateverWasChosen) {
    const standin::FormScript script([](const standin::FormDriver& window) {
        window.Choose(kAccountField, "Checking");
        window.Click(kCancelButton);
    });
    AskForBankAccountUI picker;
    EXPECT_EQ(picker.DoModal(), kCancelButton);
}

TEST_F(AskForBankAccount, WithSeveralCurrenciesOffersForeignOnesButNotAgainstTheDollar) {
    UseCurrencies("USD");
    EXPECT_THAT(Pick({"Euro", "Checking"}), ElementsAre("Checking", "Euro"));
    EXPECT_THAT(user.warnings, ElementsAre(HasSubstr("foreign currency")));
    EXPECT_EQ(chosen, "Checking");
}

TEST_F(AskForBankAccount, WithAnotherHomeCurrencyTakesAForeignOne) {
    UseCurrencies("EUR");
    Pick({"Euro"});
    EXPECT_THAT(user.warnings, IsEmpty());
    EXPECT_EQ(closedBy, kOkButton);
    EXPECT_EQ(chosen, "Euro");
}

}  // namespace
