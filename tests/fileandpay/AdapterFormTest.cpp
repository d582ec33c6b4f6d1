/*
 * Checks how the File and Pay adapters deal with the COM objects they wrap: how a fill reads an
 * object, when a setter's value is written back, which interface versions are asked for, and what
 * a failed call returns and logs. The fake objects keep their properties in records that a test
 * can read directly. Through `faults` a test makes a named getter, setter or method answer a
 * chosen code, or withholds an interface. A fault has to be set before the step that should meet
 * it; the test then compares the returned code, the adapter's own fields and the object's fields.
 */
#include "fileandpay/FakeObjects.h"

#include <tamsel/fileandpay/ComplianceAdapters.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Texts = std::vector<Util::TString>;

_com_ptr_t<IAgency> Agency(const std::string& id) {
    return Make<Idle<IAgency>>(Record<IAgency>{.AgencyID = id, .IsValid = true, .Name = "Agency " + id});
}

using RulesInfoObject = ComObject<IPaymentRulesInfo2, IPaymentRulesInfo3, IPaymentRulesInfo4>;

// Answers three calls with results computed from their arguments, so that a test can tell from the
// result what reached the component.
struct RulesInfo
    : Idle<IPaymentRulesInfo2, Idle<IPaymentRulesInfo3, Idle<IPaymentRulesInfo4, RulesInfoObject>>> {
    RulesInfo() { Fields().VersionNumber = "7.1"; }

    HRESULT raw_GetAgency(BSTR id, IAgency** agency) override {
        return Answer(agency, [&] { return Agency(TextOf(id)); });
    }
    // Gives the law ids back as the template ids, so that one call shows a list travelling in both
    // directions.
    HRESULT raw_GetActivePaymentTemplateIDListFromLawIDs(IRulesList* lawIds, IRulesList** ids) override {
        return Answer(ids, [&] { return TextsOf(lawIds); });
    }
    // Due three days after the accrual date: 27 February 2024 gives 1 March, as that year has a 29
    // February.
    HRESULT raw_GetPaymentDueDate(IPaymentPeriodRequest* request, DATE* dueDate) override {
        return Answer(dueDate, [&] { return ComDate(DateAdd(RecordOf(request).AccrualDate.Day(), 3)); });
    }
};

using SubmitMethod =
    Idle<ISubmitMethod, Idle<ISubmitMethod2, ComObject<ISubmitMethod, ISubmitMethod2, ISubmitMethod3>>>;

_com_ptr_t<SubmitMethod> EPayment() {
    return Make<SubmitMethod>(Record<ISubmitMethod>{.Description = "E-pay", .Today = "2024-06-10"_date},
                              Record<ISubmitMethod3>{.CanIncludeInterest = true});
}

class AdapterFormTest : public ComTest {
protected:
    // An adapter constructed without an argument creates its object from the registered class, so
    // both classes must be registered before a test declares such an adapter.
    AdapterFormTest() {
        RegisterComClass(CLSID_RulesInfo, [] { return Make<RulesInfo>()->Unknown(); });
        RegisterComClass(CLSID_PaymentPeriodRequest,
                         [] { return MakeObject(Record<IPaymentPeriodRequest>())->Unknown(); });
    }
};

TEST_F(AdapterFormTest, AFillStopsAtTheFirstFailingProperty) {
    IAgencyAdapter agency(Agency("IRS"));
    const auto other = Agency("EDD");
    faults.Fail("get_Description", E_ACCESSDENIED);

    EXPECT_EQ(agency.CopyFieldsFrom(other), E_ACCESSDENIED);
    // The id is read before the failing description and the name is not reached, which leaves the
    // new id beside the old name.
    EXPECT_EQ(agency.GetAgencyID(), "EDD");
    EXPECT_EQ(agency.GetName(), "Agency IRS");
    // GetHResult keeps the result of the constructor's fill; that of a later CopyFieldsFrom is
    // only returned.
    EXPECT_EQ(agency.GetHResult(), S_OK);
    EXPECT_EQ(IAgencyAdapter(other).GetHResult(), E_ACCESSDENIED);

    // A null object is refused without letting go of the present one, which is `other` although
    // its fill broke off.
    EXPECT_EQ(agency.CopyFieldsFrom(nullptr), E_FAIL);
    EXPECT_EQ(agency.GetIAgencyPtr(), other);
    EXPECT_THAT(log.Texts(), IsEmpty());
}

TEST_F(AdapterFormTest, AFillOfGettersThatAllSucceededAnswersSOk) {
    const auto object = Agency("IRS");
    // S_FALSE counts as a success, but the fill does not pass it on.
    faults.Fail("get_Name", S_FALSE);
    EXPECT_EQ(IAgencyAdapter(object).GetHResult(), S_OK);
    IAgencyAdapter agency;
    EXPECT_EQ(agency.CopyFieldsFrom(object), S_OK);
    EXPECT_EQ(agency.GetAgencyID(), "IRS");
}

TEST_F(AdapterFormTest, ANestedRecordThatIsMissingOrUnreadableDoesNotStopTheFill) {
    const auto header =
        MakeObject(Record<ICredentialFormHeader>{.TitleLabel = "Title", .PeriodLabel = "Period"});
    const auto footer = MakeObject(Record<ICredentialFormFooter>{.AuthorizeText = "I agree"});
    const auto object = MakeObject(Record<ICredentialData>{.Header = header, .Footer = footer});
    // This getter belongs to the nested header. Its failure leaves the period label empty and is
    // not reported by the outer form, which goes on to the footer.
    faults.Fail("get_PeriodLabel");

    const ICredentialDataAdapter form(object);
    EXPECT_EQ(form.GetHResult(), S_OK);
    EXPECT_EQ(form.GetHeader().GetTitleLabel(), "Title");
    EXPECT_EQ(form.GetHeader().GetPeriodLabel(), "");
    EXPECT_EQ(form.GetFooter().GetAuthorizeText(), "I agree");

    // Here the form's own getter for a nested record fails, and that does end the fill with the
    // getter's code.
    faults.Fail("get_Login", E_ABORT);
    EXPECT_EQ(ICredentialDataAdapter(object).GetHResult(), E_ABORT);
}

TEST_F(AdapterFormTest, ADateBefore1970ThrowsOutOfTheFill) {
    const auto holiday = MakeObject(Record<IAgencyHoliday>{.HolidayDate = "1950-07-04"_date});
    // The exception leaves the constructor, so there is no adapter whose GetHResult could tell of
    // the failure.
    EXPECT_THROW(IAgencyHolidayAdapter{holiday}, COleException);
}

TEST_F(AdapterFormTest, SettersReachTheObjectWhenItsPointerIsTaken) {
    const auto object = MakeObject(Record<IComplianceItemSetting>{.EffectiveEndDate = "2024-12-31"_date});
    IComplianceItemSettingAdapter setting(object);
    const std::uint32_t dateTime = setting.GetEffectiveEndDateDateTime();
    setting.SetEffectiveStartDate("2024-01-01"_date);
    // 30 February is no date. It is written as day zero and so wipes out the object's 31 December.
    setting.SetEffectiveEndDate(CreateDate(30, 2, 2024));
    setting.SetName("Caf\xE9");
    setting.SetValue("never written");
    EXPECT_EQ(object->Fields().Name, "");
    // The date-time was worked out by the fill, and setting the date does not bring it up to date.
    EXPECT_EQ(setting.GetEffectiveEndDateDateTime(), dateTime);

    faults.Fail("put_Domain");
    // Taking the pointer is what writes the fields. The failing domain stops the writing after the
    // name and the two dates and before the value, yet the pointer is still handed out.
    EXPECT_TRUE(setting.GetIComplianceItemSettingPtr());
    EXPECT_EQ(object->Fields().EffectiveStartDate.Day(), "2024-01-01"_date);
    EXPECT_EQ(object->Fields().EffectiveEndDate.value, 0.0);
    EXPECT_EQ(object->Fields().Name, "Caf\xE9");
    EXPECT_EQ(object->Fields().Value, "");
}

TEST_F(AdapterFormTest, AListPropertyTravelsOnlyToTheComponent) {
    const auto object = MakeObject(Record<IComplianceEmpMetaData>());
    IComplianceEmpMetaDataAdapter employee(object);
    employee.SetNames({"A", "B"});

    // Taking the pointer writes the names to the object, but an adapter filled from that same
    // object does not read them back.
    EXPECT_THAT(IComplianceEmpMetaDataAdapter(employee.GetIComplianceEmpMetaDataPtr()).GetNames(), IsEmpty());
    EXPECT_THAT(object->Fields().Names, ElementsAre("A", "B"));
}

TEST_F(AdapterFormTest, CopiesShareTheObjectAndTakeEveryLevelWithoutCallingIt) {
    const auto object = EPayment();
    const ISubmitMethod3Adapter original(object);
    // Forgets the calls made by the first fill, so that the list checked at the end holds only
    // those caused by copying and reading.
    faults.Clear();
    // Starts without an object, so whatever `assigned` knows of the older versions must have come
    // from the assignment.
    ISubmitMethod3Adapter assigned(nullptr);
    assigned = original;

    for (ISubmitMethod3Adapter copy : {original, assigned}) {
        EXPECT_EQ(copy.GetHResult(), S_OK);
        EXPECT_EQ(copy.GetDescription(), "E-pay");
        EXPECT_TRUE(copy.GetCanIncludeInterest());
        EXPECT_NE(copy.GetTodayDateTime(), 0U);
        EXPECT_EQ(copy.GetISubmitMethod2Ptr(), _com_ptr_t<ISubmitMethod2>(object));
    }
    EXPECT_THAT(faults.Calls(), IsEmpty());
}

TEST_F(AdapterFormTest, AChainReadsItsNewestVersionFirstAndWritesOnlyThroughItsOwn) {
    const auto object = EPayment();
    ISubmitMethod3Adapter method;
    EXPECT_EQ(method.CopyFieldsFrom(object), S_OK);
    // Version 3 reads its own properties, then asks the object for version 2 and through it for
    // version 1. Version 2 reads nothing of its own in between.
    EXPECT_THAT(std::span(faults.Calls()).first(5),
                ElementsAre("get_CanIncludePenalties", "get_CanIncludeInterest", "ISubmitMethod2",
                            "ISubmitMethod", "get_SubmitMethodType"));

    method.SetToday("2024-07-01"_date);
    // The date belongs to version 1, so taking the version 3 pointer does not write it; only the
    // version 1 pointer below does.
    method.GetISubmitMethod3Ptr();
    EXPECT_EQ(object->Fields().Today.Day(), "2024-06-10"_date);
    method.GetISubmitMethodPtr();
    EXPECT_EQ(object->Fields().Today.Day(), "2024-07-01"_date);
}

TEST_F(AdapterFormTest, AnObjectWithoutTheOlderVersionsServesOnlyTheNewer) {
    faults.Withhold<ISubmitMethod>();
    ISubmitMethod3Adapter method(EPayment());
    bool flag = true;

    EXPECT_EQ(method.GetHResult(), S_OK);
    EXPECT_EQ(method.GetDescription(), "");
    // This method goes through the withheld version 1 and finds no pointer, while the next one
    // belongs to a newer version and still works.
    EXPECT_EQ(method.ValidateSettlementDate("2024-06-12"_date, flag), E_POINTER);
    EXPECT_EQ(method.ValidSettlementDateExists(flag), S_OK);
    EXPECT_FALSE(flag);

    // Refused with this code instead of the default one, the older version is no longer taken as
    // merely absent, and the constructor throws.
    faults.Withhold<ISubmitMethod>(E_ACCESSDENIED);
    EXPECT_THROW(ISubmitMethod3Adapter{EPayment()}, _com_error);
}

TEST_F(AdapterFormTest, ACreatedVersionThatTheComponentLacksFailsEveryCall) {
    EXPECT_EQ(IPaymentRulesInfo4Adapter().GetVersionNumber(), "7.1");

    // Version 3 lies in the middle of the chain. Unlike an object that is passed in, one that the
    // adapter creates itself must have every version, so even GetAgency, a version 2 method, fails
    // before it reaches the component.
    faults.Withhold<IPaymentRulesInfo3>();
    IPaymentRulesInfo4Adapter rules;
    IAgencyAdapter agency;
    EXPECT_EQ(rules.GetHResult(), E_FAIL);
    EXPECT_FALSE(rules.GetIPaymentRulesInfo3Ptr());
    EXPECT_EQ(rules.GetAgency("IRS", agency), E_FAIL);
    EXPECT_EQ(faults.CountOf("raw_GetAgency"), 0);
}

TEST_F(AdapterFormTest, AnUnregisteredClassAnswersItsCodeWithoutALogLine) {
    IPaymentRulesInfo2Adapter rules;
    Texts ids;
    // The law ids travel in a list object that has to be created first, so the call fails with the
    // code of that creation.
    UnregisterComClass(CLSID_RulesList);
    EXPECT_EQ(rules.GetActivePaymentTemplateIDListFromLawIDs({"1"}, ids), REGDB_E_CLASSNOTREG);

    UnregisterComClass(CLSID_RulesInfo);
    // The constructor does not throw when its class cannot be created; the code comes out of the
    // later call.
    EXPECT_EQ(IPaymentRulesInfo3Adapter().GetActiveAgencyIDList(ids), REGDB_E_CLASSNOTREG);
    EXPECT_THAT(log.Texts(), IsEmpty());
}

TEST_F(AdapterFormTest, ACallRefillsAnAdapterAndAppendsToAList) {
    IPaymentRulesInfo2Adapter rules;
    IAgencyAdapter agency(nullptr);
    EXPECT_EQ(rules.GetAgency("IRS", agency), S_OK);
    EXPECT_EQ(agency.GetName(), "Agency IRS");
    // The refill succeeded, but GetHResult still tells of the construction from null.
    EXPECT_EQ(agency.GetHResult(), E_FAIL);

    Texts ids{"kept"};
    EXPECT_EQ(rules.GetActivePaymentTemplateIDListFromLawIDs({"1", "", "\x80"}, ids), S_OK);
    EXPECT_THAT(ids, ElementsAre("kept", "1", "", "\x80"));

    // A list item that cannot be fetched makes its code the result of the whole call.
    faults.Fail("raw_Item", E_ABORT);
    EXPECT_EQ(rules.GetActivePaymentTemplateIDListFromLawIDs({"1"}, ids), E_ABORT);
}

TEST_F(AdapterFormTest, ASuccessWithoutAResultLeavesTheResultAlone) {
    IPaymentRulesInfo2Adapter rules;
    IAgencyAdapter agency(Agency("IRS"));
    Texts ids{"kept"};
    faults.Fail("raw_GetAgency", S_FALSE);
    faults.Fail("raw_GetActiveAgencyIDList", S_FALSE);

    // The adapter must not be refilled from the absent agency: that would give E_FAIL, as
    // CopyFieldsFrom does for null, and hide the component's S_FALSE.
    EXPECT_EQ(rules.GetAgency("EDD", agency), S_FALSE);
    EXPECT_EQ(agency.GetAgencyID(), "IRS");
    EXPECT_EQ(rules.GetActiveAgencyIDList(ids), S_FALSE);
    EXPECT_THAT(ids, ElementsAre("kept"));
}

TEST_F(AdapterFormTest, TheComponentWritesACountStraightIntoTheCallersNumber) {
    IComplianceRulesInfoAdapter compliance(Make<Idle<IComplianceRulesInfo>>());
    IComplianceItemAdapter item(Make<Idle<IComplianceItem>>());
    // The idle objects succeed without writing a count. The 7 would be lost if the adapter went
    // through a zeroed variable of its own.
    std::int32_t count = 7;
    EXPECT_EQ(compliance.GetComplianceDomainCount(count), S_OK);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(item.GetListDataCount(count), S_OK);
    EXPECT_EQ(count, 7);
}

TEST_F(AdapterFormTest, ARequestIsWrittenWholeBeforeTheCallOrNotSentAtAll) {
    IPaymentRulesInfo4Adapter rules;
    IPaymentPeriodRequestAdapter request;
    request.SetAccrualDate("2024-02-27"_date);
    DateType32 due;
    EXPECT_EQ(rules.GetPaymentDueDate(request, due), S_OK);
    EXPECT_EQ(due, "2024-03-01"_date);

    // One property that cannot be written keeps the whole request back, so the component never
    // computes from a half-written one and `due` keeps the earlier answer.
    faults.Fail("put_UserFrequency");
    request.SetAccrualDate("2024-03-27"_date);
    EXPECT_EQ(rules.GetPaymentDueDate(request, due), E_FAIL);
    EXPECT_EQ(due, "2024-03-01"_date);

    EXPECT_EQ(faults.CountOf("raw_GetPaymentDueDate"), 1);

    EXPECT_EQ(rules.GetPaymentDueDate(IPaymentPeriodRequestAdapter(nullptr), due), E_POINTER);
    EXPECT_EQ(due, "2024-03-01"_date);
}

TEST_F(AdapterFormTest, AnImpossibleDateArgumentNeverReachesTheComponent) {
    bool valid = true;
    EXPECT_EQ(ISubmitMethodAdapter(EPayment()).ValidateSettlementDate(CreateDate(31, 6, 2024), valid),
              E_INVALIDARG);
    // The refusal leaves the caller's flag alone and logs nothing, unlike a failure of the
    // component.
    EXPECT_TRUE(valid);
    EXPECT_EQ(faults.CountOf("raw_ValidateSettlementDate"), 0);
    EXPECT_THAT(log.Texts(), IsEmpty());
}

TEST_F(AdapterFormTest, AFailedCallIsLoggedInTheWordsForItsCode) {
    // The first two codes have a wording of their own and the others share the general one. The
    // last message gets its number from the distance to 0x80040200, the start of the IDispatch
    // range: 0x8004020A is 10 above it. The codes are kept unsigned because they do not fit a
    // signed 32-bit HRESULT without a cast.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0x8013150C,
         "Serialization exception when calling raw_GetAgency: \"Unknown error 0x8013150C\". It is likely "
         "that "
         ".Net doesn't know how to serialize the types across AppDomain boundaries."},
        {0x80131014,
         "AppDomainUnloaded exception when calling raw_GetAgency: \"Unknown error 0x80131014\". The COM "
         "Adapter "
         "attempted to access an assembly in an AppDomain that no longer exists.  We may have cached a "
         "reference to a non-Default AppDomain."},
        {0x80004005, "Failed when calling raw_GetAgency: \"Unspecified error\""},
        {0x8004020A, "Failed when calling raw_GetAgency: \"IDispatch error #10\""},
    };
    IPaymentRulesInfo2Adapter rules;
    IAgencyAdapter agency;
    for (const auto& [bits, text] : cases) {
        log.Clear();
        faults.Fail("raw_GetAgency", static_cast<HRESULT>(bits));
        EXPECT_EQ(rules.GetAgency("IRS", agency), static_cast<HRESULT>(bits));
        // An assertion that ends the test, because the code after the loop takes the first log
        // line and there must be one.
        ASSERT_THAT(log.Texts(), ElementsAre(text));
    }
    const LogLine& line = log.Lines().front();
    EXPECT_EQ(line.level, Util::LogLevel::Error);
    EXPECT_STREQ(line.context.source, "fileandpayrules");
    // The logged place is the adapter's method, so a reader of the log can tell which call failed.
    EXPECT_THAT(line.context.where.function_name(),
                testing::HasSubstr("IPaymentRulesInfo2Adapter::GetAgency"));

    // A failed call leaves no mark on the adapter: the same one works once the fault is gone.
    faults.Clear();
    EXPECT_EQ(rules.GetAgency("IRS", agency), S_OK);
}

}  // namespace
