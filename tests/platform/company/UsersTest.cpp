/*
 * Checks what a company's users may do and see, and how several of them share one company file.
 * The tests add users with denied rights, log in as them or start further hosts, and then ask the
 * permission functions, the record filter and the shared preferences. The fixture's user object
 * supplies answers to questions and collects the warnings, so a test can tell a silent refusal
 * from one that was shown.
 */
#include "app/Errors.h"
#include "support/CompanyTest.h"
#include "support/OtherUser.h"

#include <standin/company/CompanyFile.h>
#include <standin/company/Lists.h>
#include <standin/company/Preferences.h>
#include <standin/company/Users.h>
#include <standin/component/RulesComponent.h>
#include <velquin/company/CName.h>
#include <velquin/company/DLPEngine.h>
#include <velquin/company/Preferences.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Users : public CompanyTest {};

TEST_F(Users, AreKeptFromWhatTheirRightsDeny) {
    using enum ProgramFeature;
    const auto secret = standin::AddElement<CName>("Secret");
    const auto open = standin::AddElement<CName>("Open");
    standin::AddUser("Clerk", {.deniedActions = {{Paychecks, UserAction::Print}}, .deniedRecords = {secret}});
    // Before the login nothing is denied yet, and the filter for names is not even in force.
    EXPECT_TRUE(FeaturePermissionAvailable(Paychecks, UserAction::Print, OnRefusal::TellUser));
    EXPECT_FALSE(DLPEngine::ISDLPApplicableForType(EdListTypeType::Name));

    // The name was added as "Clerk", so the login must ignore case.
    ASSERT_TRUE(standin::LogIn("clerk").Succeeded());
    EXPECT_FALSE(CurrentUserIsAdminUser());
    EXPECT_TRUE(FeaturePermissionAvailable(Paychecks, UserAction::Create, OnRefusal::TellUser));
    EXPECT_TRUE(FeaturePermissionAvailable(LiabilityChecks, UserAction::Print, OnRefusal::TellUser));
    // Asked to keep quiet, this refusal leaves no warning; the single one expected below comes
    // from ApproveLaunchFeature().
    EXPECT_FALSE(FeaturePermissionAvailable(Paychecks, UserAction::Print, OnRefusal::KeepQuiet));
    EXPECT_TRUE(ApproveLaunchFeature(Paychecks, UserAction::Print).Failed());
    EXPECT_THAT(user.warnings, ElementsAre(HasSubstr("permission")));

    EXPECT_TRUE(DLPEngine::ISDLPApplicableForType(EdListTypeType::Name));
    EXPECT_FALSE(DLPEngine::getInstance()->IsAccessAllowed(EdListTypeType::Name, secret.GetRecNum()));
    EXPECT_TRUE(DLPEngine::getInstance()->IsAccessAllowed(EdListTypeType::Name, open.GetRecNum()));
}

TEST_F(Users, NeedToBeTheAdministratorToChangeClosedBooks) {
    const auto mayPay = [](DateType32 date) {
        return PasswordAvailable(ProgramFeature::LiabilityChecks, UserAction::Create, date);
    };
    standin::ChangePreferences([](auto& preferences) { preferences.closingDate = kToday; });
    // The administrator is asked each time: the first answer refuses the payment and the second
    // lets it through.
    user.answers = {false, true};
    EXPECT_FALSE(mayPay(kToday));
    EXPECT_TRUE(mayPay(kToday));

    standin::AddUser("Clerk");
    standin::LogIn("Clerk");
    // The closing date itself belongs to the closed books, so the day after it is the first one
    // open to the clerk. On the closing date the clerk gets a warning and a refusal.
    EXPECT_TRUE(mayPay(DateAdd(kToday, 1)));
    EXPECT_FALSE(mayPay(kToday));
    EXPECT_THAT(user.warnings, ElementsAre(HasSubstr("closed through 06/10/2024")));
}

TEST_F(Users, AHostOpensTheCompanyOnlyForOneOfThem) {
    standin::AddUser("Pat", {.isAccountant = true});
    // Closed first, so that the refused host below has to leave no company open.
    standin::CloseCompanyFile();

    velhost::Host stranger({.home = home.Path(), .user = "Nobody"});
    EXPECT_THROW(stranger.OpenCompany(), velhost::Failure);
    EXPECT_FALSE(standin::IsCompanyFileOpen());

    velhost::Host accountant({.home = home.Path(), .user = "Pat"});
    accountant.OpenCompany();
    EXPECT_TRUE(IsActiveAccountantUser());
}

TEST_F(Users, NoticeEachOtherAndShareThePreferences) {
    EXPECT_FALSE(MultiUserMode());
    // The host brought the company in step with the rules when it opened it.
    EXPECT_EQ(GetPPayrollDynPrefs()->GetEfpRulesDataSourceVersion().View(), standin::SampleRulesVersion());
    // The other user stays in the company after its callback has run, until Kill() ends it.
    OtherUser other(host, [] { GetPPayrollDynPrefs()->SetEfpRulesDataSourceVersion("7"); });
    EXPECT_TRUE(MultiUserMode());
    other.Kill();
    EXPECT_FALSE(MultiUserMode());

    // The preference alone now turns the mode on, with nobody else present.
    standin::ChangePreferences([](auto& preferences) { preferences.isMultiUser = true; });
    EXPECT_TRUE(MultiUserMode());
    // The value set by the other user outlives its end.
    EXPECT_EQ(GetPPayrollDynPrefs()->GetEfpRulesDataSourceVersion(), "7");
}

}  // namespace
