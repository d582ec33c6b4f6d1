#include "support/CompanyTest.h"
#include "support/OtherUser.h"

#include <standin/company/CompanyFile.h>
#include <standin/company/Lists.h>
#include <velquin/base/Notify.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/EdListViewIter.h>

using standin::AddElement;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class EdList : public CompanyTest {};

template <class Element>
std::vector<Util::TString> Names(EdListView view = EdListView::All, HideType hide = HideType::IncludeHidden) {
    std::vector<Util::TString> names;
    for (const Element& element : EdListViewIter<Element>(view, hide)) names.push_back(element.GetName());
    return names;
}

struct ChangeRecorder : CNotify<CNotifyDataEdListElement> {
    void OnNotify(const CNotifyDataEdListElement* data) override {
        changes.emplace_back(data->change, data->element->GetName(), data->isEmployee);
    }

    std::vector<std::tuple<EdListChange, Util::TString, bool>> changes;
};

TEST_F(EdList, KeepsEveryKindOfFieldInTheFile) {
    const auto item = AddElement<CCPayItem>("Caf\xE9 overtime", {.type = PayItemType::Hourly,
                                                                 .overtimeMultiplier = "1.5"_usd,
                                                                 .state = StateType::CA,
                                                                 .agencyId = "12'3",
                                                                 .paidByServiceFrom = "2024-03-01"_date});
    standin::CloseCompanyFile();
    EXPECT_FALSE(item.IsValid());
    host.OpenCompany();

    EXPECT_EQ(item.GetName(), "Caf\xE9 overtime");
    EXPECT_EQ(item.GetPayItemType(), PayItemType::Hourly);
    EXPECT_EQ(item.GetOTMultiplier(), "1.5"_usd);
    EXPECT_EQ(item.GetStateID(), "CA");
    EXPECT_EQ(item.GetAgencyID(), "12'3");
    EXPECT_TRUE(item.IsPaidByService("2024-03-01"_date));
    EXPECT_FALSE(item.IsPaidByService("2024-02-29"_date));
}

TEST_F(EdList, ReadsEveryColumnOfEveryList) {
    using enum EdListTypeType;
    for (const auto type : {Account, Name, Class, PayItem, WorkersCompCode, PaymentTemplate, PaySchedule}) {
        CAbstractEdListElement element(type, kNewRecordNumber);
        element.SetName("First");
        ASSERT_TRUE(element.Save().Succeeded());
        Reopen();

        const auto fields = element.DescribeFields();
        const std::string key = fields.front().name;
        std::vector<std::string> columns;
        for (const auto& field : fields) columns.emplace_back(field.name);
        EXPECT_EQ(columns, Sql("SELECT name FROM pragma_table_info(replace('" + key + "', '_id', ''))"));
        EXPECT_EQ(element.GetName(), "First");
    }
}

TEST_F(EdList, IsWalkedByViewInListOrder) {
    AddElement<CName>("zoe", {.type = NameType::Employee});
    AddElement<CName>("Treasury", {.type = NameType::Vendor});
    AddElement<CName>("amy", {.type = NameType::Employee});
    auto left = AddElement<CName>("Bob", {.type = NameType::Employee});
    left.SetIsHidden(true);
    left.Save();
    AddElement<CAccnt>("Savings");
    AddElement<CAccnt>("Rent", {.type = AccountType::Expense});
    AddElement<CAccnt>("Checking");

    EXPECT_THAT(Names<CName>(), ElementsAre("amy", "Bob", "Treasury", "zoe"));
    EXPECT_THAT(Names<CName>(EdListView::Employees, HideType::SkipHidden), ElementsAre("amy", "zoe"));
    EXPECT_THAT(Names<CAccnt>(EdListView::BankAccounts), ElementsAre("Savings", "Checking"));
}

TEST_F(EdList, ShowsAChangeToOtherHandlesAndReceiversOnlyOnceItIsSaved) {
    ChangeRecorder recorder;
    auto employee = AddElement<CName>("Amy", {.type = NameType::Employee});
    const CName other = employee;
    employee.SetName("Amelia");
    EXPECT_EQ(other.GetName(), "Amy");

    ASSERT_TRUE(employee.Save().Succeeded());
    EXPECT_EQ(other.GetName(), "Amelia");
    AddElement<CName>("Treasury", {.type = NameType::Vendor});
    EXPECT_THAT(recorder.changes, ElementsAre(std::tuple(EdListChange::Added, "Amy", true),
                                              std::tuple(EdListChange::Modified, "Amelia", true),
                                              std::tuple(EdListChange::Added, "Treasury", false)));
}

TEST_F(EdList, RefusesANameThatIsEmptyOrTakenAndAnElementThatIsGone) {
    const auto checking = AddElement<CAccnt>("Checking");
    auto savings = AddElement<CAccnt>("Savings");
    const ChangeRecorder recorder;
    EXPECT_TRUE(EdListFindDuplicate(savings, "CHECKING"));
    EXPECT_FALSE(EdListFindDuplicate(checking, "CHECKING"));

    for (const char* name : {"", "CHECKING"}) {
        savings.SetName(name);
        EXPECT_TRUE(savings.Save().Failed()) << name;
    }
    savings.SetName("Reserve");
    Sql("DELETE FROM account WHERE name = 'Savings'");
    EXPECT_TRUE(savings.Save().Failed());
    EXPECT_THAT(Names<CAccnt>(), ElementsAre("Checking"));
    EXPECT_THAT(recorder.changes, IsEmpty());
}

TEST_F(EdList, CatchesUpWithOtherUsers) {
    auto checking = AddElement<CAccnt>("Checking");
    Sql("INSERT INTO account (name) VALUES ('Theirs')");
    EXPECT_EQ(CAccnt(2).GetName(), "Theirs");

    Sql("UPDATE account SET name = 'Renamed' WHERE account_id = 2");
    EXPECT_THAT(Names<CAccnt>(), ElementsAre("Checking", "Renamed"));

    Sql("UPDATE account SET bank_number = '4711'");
    checking.SetName("Payroll");
    checking.Save();
    EXPECT_THAT(Sql("SELECT name, bank_number FROM account"), ElementsAre("Payroll|4711", "Renamed|4711"));
}

TEST_F(EdList, LocksKeepOtherProcessesFromWriting) {
    auto locked = AddElement<CAccnt>("Locked");
    auto open = AddElement<CAccnt>("Open");
    CLockBase theirList;
    OtherUser other(host, [&] {
        locked.AcquireWriteLock();
        theirList = EdListLockList(GetPaymentTemplateListPtr());
    });

    LockReturnInfoType info;
    EXPECT_FALSE(locked.AcquireWriteLock(&info));
    EXPECT_EQ(info.result, LockResult::HeldByAnother);
    EXPECT_EQ(locked.Save().Code(), E_ACCESSDENIED);
    EXPECT_TRUE(open.Save().Succeeded());
    EXPECT_FALSE(EdListLockList(GetPaymentTemplateListPtr()).IsLocked());
    EXPECT_THROW(AddElement<CPaymentTemplate>("Mine"), std::runtime_error);

    other.Kill();
    EXPECT_TRUE(locked.AcquireWriteLock());
    const CAccnt copy = locked;
    locked.ReleaseWriteLock();
    const OtherUser next(host, [&] { EXPECT_TRUE(CAccnt(copy).AcquireWriteLock()); });
}

TEST_F(EdList, DeletesOnlyWhatNobodyUsesAndTheUserConfirms) {
    const auto weekly = AddElement<CPaySchedule>("Weekly");
    auto spare = AddElement<CPaySchedule>("Spare");
    AddElement<CName>("Amy", {.type = NameType::Employee, .paySchedule = weekly.GetRecNum()});
    const ChangeRecorder recorder;
    user.answers = {false, true, true};

    EXPECT_FALSE(EdListDoDelete(weekly));
    EXPECT_FALSE(EdListDoDelete(spare));
    OtherUser other(host, [&] { spare.AcquireUseLock(); });
    EXPECT_FALSE(EdListDoDelete(spare));
    EXPECT_THAT(user.warnings, ElementsAre(HasSubstr("Weekly is in use"), HasSubstr("Another user")));

    other.Kill();
    EXPECT_TRUE(EdListDoDelete(spare));
    EXPECT_TRUE(spare.GetDeleted());
    EXPECT_THAT(recorder.changes, ElementsAre(std::tuple(EdListChange::Deleted, "", false)));
    EXPECT_NE(AddElement<CPaySchedule>("Next"), spare);
}

}  // namespace
