// The facade, the version manager and the start-up of the rules side, against a component that is complete,
// one that lacks versions, and one that is absent.

#include "app/sample/SampleCompany.h"
#include "support/ComFaults.h"
#include "support/CompanyTest.h"
#include "support/HostTest.h"
#include "support/RulesComponent.h"

#include <tamsel/fileandpay.h>

#include <standin/company/CompanyFile.h>
#include <standin/payroll/PendingFilePayUpdate.h>
#include <standin/windows/ComRegistry.h>
#include <velquin/company/Preferences.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

FileAndPayComFacade& Facade() { return FileAndPayComFacade::GetInstance(); }
FileAndPayVersionManager& Versions() { return FileAndPayVersionManager::GetInstance(); }

/// A host whose company is open, but whose rules side has not come up.
class StartupTest : public HostTest {
protected:
    /// One whose rules version is old.
    void OpenSampleCompany() {
        ASSERT_TRUE(
            velhost::sample::CreateCompany(host.CompanyPath(), {.employees = 1, .years = 1}).Succeeded());
        Open();
    }
    void OpenEmptyCompany() {
        ASSERT_TRUE(standin::CreateCompanyFile(host.CompanyPath()).Succeeded());
        Open();
    }
    void Open() {
        RunSql(host.CompanyPath(), "UPDATE preferences SET rules_version = 'old'");
        ASSERT_TRUE(standin::OpenCompanyFile(host.CompanyPath()).Succeeded());
    }

    Util::TString StoredVersion() const { return GetPPayrollDynPrefs()->GetEfpRulesDataSourceVersion(); }

    ComFaults faults;
};

TEST_F(StartupTest, TheFacadeInstallsAComponentUpdateThatWaitsOnce) {
    int installs = 0;
    standin::SetPendingFilePayUpdate([&installs] { ++installs; });
    Facade();
    Facade();
    EXPECT_EQ(installs, 1);
}

TEST_F(StartupTest, ACompleteComponentHasEveryCapabilityAndAnswersOnce) {
    EXPECT_TRUE(Versions().IsFileAndPayTogetherAvailable());
    EXPECT_TRUE(Versions().IsValidSettlementDateExistsAvailable());
    EXPECT_TRUE(Versions().IsSupportsSettlementDateAvailable());
    EXPECT_TRUE(Versions().IsComplianceRulesInfoAvailable());
    EXPECT_TRUE(Versions().IsReconciliationInfoAvailable());
    // The host has registered the gateway, with its third processor.
    EXPECT_TRUE(Versions().IsCredentialStorageAvailable());
    EXPECT_TRUE(Versions().IsW2WarehousingAvailable());

    faults.Clear();
    EXPECT_TRUE(Versions().IsFileAndPayTogetherAvailable());
    EXPECT_TRUE(Versions().IsCredentialStorageAvailable());
    EXPECT_THAT(faults.Calls(), IsEmpty());
}

TEST_F(StartupTest, StartingMakesTheAdaptersOfEveryOfferedVersionAndSynchronises) {
    OpenSampleCompany();
    Facade().InitializeAllComObjects();
    EXPECT_TRUE(Facade().IsComWorking());
    EXPECT_EQ(StoredVersion().View(), standin::SampleRulesVersion());

    faults.Clear();
    EXPECT_NE(Facade().PaymentRulesInfo3AdapterInstance(), nullptr);
    EXPECT_NE(Facade().FormRulesInfo2AdapterInstance(), nullptr);
    EXPECT_EQ(Facade().ComplianceRulesInfoAdapterInstance()->GetHResult(), S_OK);
    EXPECT_THAT(faults.Calls(), IsEmpty());
    // The sixth version is made on its first use only.
    EXPECT_EQ(Facade().PaymentRulesInfo6AdapterInstance()->GetHResult(), S_OK);
    EXPECT_EQ(faults.Calls().front(), "IPaymentRulesInfo6");

    const int started = standin::ComInitializeCount();
    EXPECT_TRUE(Facade().ReleaseAllComObjects());
    EXPECT_EQ(standin::ComInitializeCount(), started - 1);
    EXPECT_FALSE(Facade().ReleaseAllComObjects());
    EXPECT_THAT(log.Texts(), IsEmpty());
}

TEST_F(StartupTest, AComponentWithoutTheNewerVersionsGetsThreeAdapters) {
    faults.Withhold<Rules::IRulesPaymentTemplate2>();
    faults.Withhold<Rules::IPaymentRulesInfo5>();
    faults.Withhold<Rules::IPaymentRulesInfo6>();
    OpenSampleCompany();
    Facade().InitializeAllComObjects();
    EXPECT_TRUE(Facade().IsComWorking());
    EXPECT_EQ(StoredVersion().View(), standin::SampleRulesVersion());
    EXPECT_FALSE(Versions().IsFileAndPayTogetherAvailable());
    EXPECT_FALSE(Versions().IsComplianceRulesInfoAvailable());

    // What was not made at the start is made, and found wanting, on its first use.
    faults.Withhold<Rules::IPaymentRulesInfo3>();
    EXPECT_EQ(Facade().PaymentRulesInfo3AdapterInstance()->GetHResult(), E_FAIL);
    EXPECT_FALSE(Facade().IsComWorking());
    EXPECT_EQ(Facade().PaymentRulesInfo6AdapterInstance(), nullptr);
    EXPECT_EQ(Facade().PaymentRulesInfo6AdapterInstance(), nullptr);
    EXPECT_EQ(faults.CountOf("IPaymentRulesInfo6"), 2);
    EXPECT_THAT(
        log.Texts(),
        ElementsAre("Failed when calling IPaymentRulesInfo3Adapter: \"Unspecified error\"",
                    "Failed when casting IRulesInfo to IPaymentRulesInfo6: \"No such interface supported\"",
                    "Failed when casting IRulesInfo to IPaymentRulesInfo6: \"No such interface supported\""));
    EXPECT_EQ(log.Lines().front().context.source, std::string_view("fileandpaycomfacade"));
    EXPECT_TRUE(Facade().ReleaseAllComObjects());
}

TEST_F(StartupTest, MakingTheSampleCompanyBringsTheRulesSideUpAndReleasesIt) {
    const int before = standin::ComInitializeCount();
    OpenSampleCompany();
    // The version manager keeps COM for the life of the process.
    EXPECT_EQ(standin::ComInitializeCount(), before + 1);
    EXPECT_FALSE(Facade().ReleaseAllComObjects());
}

TEST_F(StartupTest, AReleaseEndsOnlyTheComThatTheFacadeStarted) {
    OpenSampleCompany();
    const int before = standin::ComInitializeCount();
    EXPECT_FALSE(Facade().ReleaseAllComObjects());
    EXPECT_EQ(standin::ComInitializeCount(), before);
    // The version manager's hold is kept, so the component can still be reached.
    EXPECT_EQ(IRulesInfoAdapter().GetHResult(), S_OK);

    Facade().InitializeAllComObjects();
    Facade().InitializeAllComObjects();
    EXPECT_EQ(standin::ComInitializeCount(), before + 2);
    EXPECT_TRUE(Facade().ReleaseAllComObjects());
    EXPECT_EQ(standin::ComInitializeCount(), before);
    EXPECT_FALSE(Facade().ReleaseAllComObjects());
    EXPECT_EQ(standin::ComInitializeCount(), before);
    EXPECT_EQ(IRulesInfoAdapter().GetHResult(), S_OK);
}

TEST_F(StartupTest, AnAbsentComponentIsLoggedAtEveryCallAndLeavesTheCompanyAlone) {
    OpenEmptyCompany();
    standin::UninstallRulesComponent();
    Facade().InitializeAllComObjects();
    EXPECT_FALSE(Facade().IsComWorking());
    EXPECT_EQ(StoredVersion(), "old");
    EXPECT_FALSE(Versions().IsFileAndPayTogetherAvailable());
    EXPECT_FALSE(Versions().IsComplianceRulesInfoAvailable());

    log.Clear();
    IRulesInfoAdapter* rules = Facade().RulesInfoAdapterInstance();
    EXPECT_EQ(rules->GetHResult(), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(Facade().RulesInfoAdapterInstance(), rules);
    EXPECT_EQ(Facade().PaymentRulesInfo5AdapterInstance(), nullptr);
    EXPECT_THAT(log.Texts(), ElementsAre("Failed when calling IRulesInfoAdapter: \"Class not registered\"",
                                         "Failed when calling IRulesInfoAdapter: \"Class not registered\"",
                                         "Failed when calling IRulesInfoAdapter: \"Class not registered\""));
    EXPECT_TRUE(Facade().ReleaseAllComObjects());
}

TEST_F(StartupTest, ProbesThatFindNoSampleAnswerNo) {
    faults.Fail("raw_GetActivePaymentTemplateIDList", S_FALSE);
    EXPECT_FALSE(Versions().IsFileAndPayTogetherAvailable());
    EXPECT_FALSE(Versions().IsFileAndPayTogetherAvailable());
    EXPECT_EQ(faults.CountOf("raw_GetActivePaymentTemplateIDList"), 1);
    faults.Clear();
    faults.Fail("raw_GetActiveSubmitMethodIDList", S_FALSE);
    EXPECT_FALSE(Versions().IsValidSettlementDateExistsAvailable());
    EXPECT_THAT(
        log.Texts(),
        ElementsAre("Found no payment template IDs from the agency rules; cannot check version.",
                    "Found no active submit method IDs on payment template; cannot check agency rules "
                    "version."));
}

TEST_F(StartupTest, ASubmitMethodCastsOnlyToTheVersionsThatItsObjectHas) {
    RulesComponent component;
    IRulesPaymentTemplateAdapter payment;
    ASSERT_EQ(IRulesInfoAdapter().GetPaymentTemplate("FED-941", payment), S_OK);
    ISubmitMethodAdapter method;
    ASSERT_EQ(payment.GetSubmitMethod("EFE-EPAY", method), S_OK);
    method.SetToday("2024-06-14"_date);

    const std::unique_ptr<ISubmitMethod4Adapter> newest(Versions().CastToISubmitMethod4(method));
    ASSERT_NE(newest, nullptr);
    EXPECT_TRUE(newest->GetSupportsSettlementDate());
    EXPECT_EQ(newest->GetToday(), "2024-06-14"_date);
    DateType32 settlement;
    EXPECT_EQ(newest->GetDefaultSettlementDate(settlement), S_OK);
    EXPECT_EQ(settlement, "2024-06-17"_date);
    // A day before the earliest, or no business day, cannot be the settlement day.
    for (const auto& [day, expected] :
         {std::pair{"2024-06-14"_date, false}, std::pair{"2024-06-15"_date, false},
          std::pair{"2024-06-17"_date, true}, std::pair{"2024-06-19"_date, false}}) {
        bool valid = !expected;
        EXPECT_EQ(newest->ValidateSettlementDate(day, valid), S_OK);
        EXPECT_EQ(valid, expected) << testing::PrintToString(day);
    }

    faults.Withhold<Rules::ISubmitMethod4>();
    EXPECT_EQ(Versions().CastToISubmitMethod4(method), nullptr);
    EXPECT_NE(std::unique_ptr<ISubmitMethod2Adapter>(Versions().CastToISubmitMethod2(method)), nullptr);
    ISubmitMethodAdapter empty;
    EXPECT_EQ(Versions().CastToISubmitMethod3(empty), nullptr);
}

}  // namespace

namespace {

TEST(HostStartup, AHostStartsTheRulesSideWithTheCompanyAndEndsItWithItself) {
    const TempFolder home;
    LogCapture log;
    const int before = standin::ComInitializeCount();
    {
        velhost::Host host({.home = home.Path()});
        host.OpenCompany();
        EXPECT_TRUE(Facade().IsComWorking());
        EXPECT_EQ(GetPPayrollDynPrefs()->GetEfpRulesDataSourceVersion().View(),
                  standin::SampleRulesVersion());
    }
    // The version manager keeps COM for the life of the process.
    EXPECT_EQ(standin::ComInitializeCount(), before + 1);
    EXPECT_FALSE(Facade().ReleaseAllComObjects());
}

}  // namespace
