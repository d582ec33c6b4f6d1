/*
 * Tries out the base classes that the dashboard's panes and lists share, using a sample pane with
 * three bills. The fixture opens that pane and keeps both a form driver, for acting as the user
 * does, and a reference to the list behind it. Most tests click, choose and then read the drawn
 * cells, while some hand messages straight to the list to reach input that the driver would not
 * produce. The bills start in the order baker, Cook, Abel, on which the row numbers rest.
 */
#include "app/panes/OpenPane.h"
#include "support/HostTest.h"
#include "support/SamplePane.h"

#include <standin/windows/ModuleRegistry.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using velhost::OpenPane;
using velhost::PaneOf;

/// The bills without their payees, on the resource of all the bills' columns.
class PayeelessBillList final : public RowList<Bill> {
public:
    PayeelessBillList() : RowList({BillList::kObject, BillList::kColumnsResource, "PayeelessBillList"}) {}

private:
    const Columns& GetColumns() const override {
        // Four entries, the first of them blank, against the five columns that a bill's row has on
        // the same resource. The mismatch is the point of this class.
        static const Columns kColumns = {
            {}, DateColumn(&Bill::date), TextColumn(&Bill::status), MoneyColumn(&Bill::amount)};
        return kColumns;
    }
};

class PayeelessBillPane final : public DashboardClientPane {
public:
    DashboardPaneType GetType() const override { return DashboardPaneType::ScheduledLiabilities; }
    FormParam OnGetOffsets(const FormMessage& /*message*/) override {
        const FormParam result = LayOut(BillPane::kLayout);
        list.Initialize(m_hFormMgr);
        return result;
    }

    PayeelessBillList list;

private:
    // The list is a member of the pane, so the pointer stays good for as long as the pane lives.
    PayrollCenterList* GetList() override { return &list; }
};

class PaneBasesTest : public HostTest {
protected:
    std::vector<std::string> Payees() const { return form.List().ColumnTexts(BillList::kPayee); }

    // Members are initialized in the order of declaration, and the two below both reach into this
    // one. It must stay first.
    OpenPane bills{PaneOf<BillPane>({"bills"})};
    standin::FormDriver form = bills.Show().Form();
    BillList& list = bills.As<BillPane>().list;
};

// Of the three statuses only "To Print" is a link, because it alone offers something to do.
TEST_F(PaneBasesTest, DrawsTextsIconsAndLinksAndLoadsOnlyWhenMarked) {
    const standin::DrawnList drawn = form.List();
    EXPECT_THAT(drawn.RowTexts(1), ElementsAre("", "12/09/2023", "To Print", "Cook", "1,200.00"));
    const auto look = [&](int row) {
        return std::pair(drawn.rows[row][BillList::kStatus].icon, drawn.rows[row][BillList::kStatus].isLink);
    };
    EXPECT_EQ(look(0), std::pair(StatusIcon::Overdue, false));
    EXPECT_EQ(look(1), std::pair(StatusIcon::Attention, true));
    EXPECT_EQ(look(2), std::pair(StatusIcon::None, false));
    EXPECT_FALSE(drawn.rows[1][BillList::kPayee].isLink);

    // Showing the pane again does not load the list again. Marking it only notes that a load is
    // due, and the next Show carries it out.
    bills.Show();
    EXPECT_EQ(list.loads, 1);
    list.SetNeedsRepopulate();
    bills.Show();
    EXPECT_EQ(list.loads, 2);
}

// A column's first click sorts upwards even after another column was left descending. "baker"
// falls between "Abel" and "Cook", so payees compare without regard to case; by plain characters
// it would come last.
TEST_F(PaneBasesTest, AHeaderClickSortsAscendingAndASecondOneReverses) {
    const struct {
        int column;
        std::vector<std::string> payees;
    } clicks[] = {
        {BillList::kPayee, {"Abel", "baker", "Cook"}}, {BillList::kPayee, {"Cook", "baker", "Abel"}},
        {BillList::kPayee, {"Abel", "baker", "Cook"}}, {BillList::kDate, {"Cook", "baker", "Abel"}},
        {BillList::kDate, {"Abel", "baker", "Cook"}},  {BillList::kAmount, {"Cook", "Abel", "baker"}},
        {BillList::kTick, {"Cook", "Abel", "baker"}},
    };
    // The last click sorts by tick, which this test has not touched, and the order left by the
    // amounts must remain: rows that tie keep their places.
    for (const auto& click : clicks) {
        form.ClickHeader(click.column);
        EXPECT_EQ(Payees(), click.payees) << "click " << &click - clicks;
    }
}

TEST_F(PaneBasesTest, ClicksAndMenusReachTheSelectedRow) {
    // With no row selected the command is not on offer, and the driver throws rather than pretend
    // to choose it.
    EXPECT_THROW(form.ChooseMenuItem(BillList::kForgetItem), standin::Impossible);
    form.ClickCell(2, BillList::kTick);
    EXPECT_EQ(form.List().rows[2][BillList::kTick].checked, true);
    EXPECT_THAT(form.ContextMenu(), IsEmpty());

    // The click on the tick also selected row 2, so it is Abel that goes. The selection is dropped
    // with the row and does not pass to a neighbour.
    EXPECT_TRUE(form.ChooseMenuItem(BillList::kForgetItem));
    EXPECT_THAT(Payees(), ElementsAre("baker", "Cook"));
    EXPECT_EQ(form.List().selectedRow, kNoRow);

    // Row 1 is Cook after the removal. The double click selects the row too, which the next
    // command relies on.
    form.DoubleClickRow(1);
    EXPECT_EQ(form.Text(BillPane::kPaid), "Cook");
    EXPECT_TRUE(form.ChooseMenuItem(BillList::kUnqueueItem));
    EXPECT_THAT(form.List().ColumnTexts(BillList::kStatus), ElementsAre("Overdue", "Done"));

    MenuRemoveItem(BillList::kForgetItem);
    EXPECT_THAT(form.Menu(BillPane::kMenu), IsEmpty());
}

TEST_F(PaneBasesTest, AMenuCommandIsTheLowHalfOfItsParameter) {
    list.SelectRow(0);
    // The 1 in the upper 16 bits must be masked off, or the number would match no menu item.
    const FormParam command = (FormParam{1} << 16) + BillList::kUnqueueItem;
    EXPECT_TRUE(list.HandleFormMessage({nullptr, FormEvent::MenuCommand, nullptr, 0, command}));
    EXPECT_EQ(list.GetCellText(0, BillList::kStatus), "Done");
}

// Bad input must be ignored or logged and must not crash: a row past the last one (valid rows are
// 0 to 2), a click without its data, and a message for no window.
TEST_F(PaneBasesTest, PutsUpWithWhatTheHostShouldNotSend) {
    const CellClickInfo cell{1};
    EXPECT_EQ(list.FormMsgHandler(FormEvent::CellClick, 3, ToFormParam(&cell)), 0);
    EXPECT_EQ(list.FormMsgHandler(FormEvent::CellClick, 0, 0), 0);
    // GetCellString hands over an array that the caller has to free, hence the unique_ptr.
    EXPECT_STREQ(std::unique_ptr<char[]>(list.GetCellString(0, list.GetColIndexFromID(0))).get(), "");
    EXPECT_EQ(BillPane::SubFormProc(nullptr, FormEvent::ObjClick, nullptr, 0, 0, 0), 0);
    list.DrawColField(nullptr, 0, {});
    EXPECT_THAT(log.TakeFaults(), ElementsAre(testing::HasSubstr("pDrawInfo")));

    // A list that was never bound to a form can still load, sort and give out its texts.
    BillList formless;
    formless.SetNeedsRepopulate();
    formless.Populate();
    formless.SortByColumn(BillList::kPayee, true);
    EXPECT_EQ(formless.GetCellText(0, BillList::kPayee), "Abel");
}

// Opening the pane is enough to log the fault; nothing has to be clicked or drawn by the test.
TEST_F(PaneBasesTest, AListWhoseTableLacksAColumnOfItsResourceSaysSo) {
    const OpenPane payeeless(PaneOf<PayeelessBillPane>({"payeeless"}));
    EXPECT_THAT(log.TakeFaults(), ElementsAre(testing::HasSubstr("GetColCount() == CountColumns()")));
}

// The click type fills the low 16 bits and the second argument the high 16, so 5 and 3 give
// 0x30005. Handled fills the low half with ones and must not spill into the upper half, while
// INT16_MIN there sets the sign bit.
TEST_F(PaneBasesTest, PacksTheAnswerToAClick) {
    EXPECT_EQ(PackClickResult(static_cast<FormClickReturnType>(5), 3), 0x30005);
    EXPECT_EQ(PackClickResult(FormClickReturnType::Handled), 0xFFFF);
    EXPECT_LT(PackClickResult(FormClickReturnType::Default, INT16_MIN), 0);
}

TEST_F(PaneBasesTest, ATipSurroundsItsObjectOnTheScreen) {
    // An empty rectangle gives the tip's own margin and the place of the form on the screen. The
    // object's edges are then added to it, so the test does not depend on where the window stands.
    const CRect origin = bills.As<BillPane>().GetTipRect(RECT{});
    const RECT object = FormObjGetRect(list.GetFormObj());
    EXPECT_GT(origin.left, 0);
    EXPECT_EQ(origin.right - origin.left, 4);
    EXPECT_EQ(bills.As<BillPane>().GetTipRect(BillList::kObject),
              (CRect{origin.left + object.left, origin.top + object.top, origin.right + object.right,
                     origin.bottom + object.bottom}));
}

// Of the three loads, one is made outside the pane. With the original gone and its copy alive 2
// remain, so the pane's own two have come down to one, which the copy still holds. When the copy
// goes, only the outside load is left.
TEST_F(PaneBasesTest, APaneAndItsCopiesFreeTheirModuleOnce) {
    standin::InstallModule("Viewer.dll", {});
    auto original = std::make_unique<BillPane>();
    original->KeepModule(LoadLibraryA("Viewer.dll"));
    original->KeepModule(LoadLibraryA("Viewer.dll"));
    LoadLibraryA("Viewer.dll");
    {
        const BillPane copy = *original;
        original.reset();
        EXPECT_EQ(standin::ModuleLoadCount("Viewer.dll"), 2);
    }
    EXPECT_EQ(standin::ModuleLoadCount("Viewer.dll"), 1);
}

TEST_F(PaneBasesTest, EachPageOfATabbedPaneLoadsAndSortsItsOwnList) {
    OpenPane history(PaneOf<TabbedBillPane>({"history"}));
    const TabbedBillPane& pane = history.As<TabbedBillPane>();
    // Points the fixture's driver at the tabbed pane, because Payees reads through it.
    form = history.Form();
    EXPECT_THAT(form.Tabs(), testing::SizeIs(2));
    // Only the page in front is loaded at first; the other waits until its tab is selected.
    EXPECT_EQ(std::pair(pane.open.loads, pane.paid.loads), std::pair(1, 0));

    form.SelectTab("paid");
    // The second load of this page; selecting the tab made the first. Sorting loads nothing, and
    // the page behind stays at 1.
    form.Refresh();
    form.ClickHeader(BillList::kPayee);
    EXPECT_EQ(std::pair(pane.open.loads, pane.paid.loads), std::pair(1, 2));
    EXPECT_THAT(Payees(), ElementsAre("Abel", "baker", "Cook"));
    // The sort stayed on its own page: the other list still begins with baker, as it was loaded.
    EXPECT_EQ(pane.open.GetCellText(0, BillList::kPayee), "baker");

    form.SelectRow(2);
    EXPECT_TRUE(form.ChooseMenuItem("do not print"));
    EXPECT_EQ(pane.paid.GetCellText(2, BillList::kStatus), "Done");
}

}  // namespace
