// The details of a liability, and the transactions that they open.

#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/SampleCompanyTest.h"

#include <tamsel/liabilities/LiabDetailsUI.h>
#include <tamsel/payrollcenter/SchedLiabListCtrl.h>

#include <standin/forms/FormScript.h>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

constexpr FormObjId kOpen = LiabDetailsUI::kOpenButton;

class LiabilityDetailsOfTheSample : public SampleCompanyTest {
protected:
    /// Opens the details of the first liability, whose first row is a heading and second a paycheck.
    void Open(const std::function<void(const standin::FormDriver&)>& work) {
        const standin::FormDriver pane = host.ShowPane(velhost::PaneNamed("liabilities")).Form();
        const standin::FormScript script(work);
        pane.SelectRow(0);
        pane.ClickCell(0, SchedLiabListCtrl::ColumnIndex::kAmount);
    }
};

TEST_F(LiabilityDetailsOfTheSample, OpenTheTransactionOfALineAndNothingForAHeading) {
    Open([](const standin::FormDriver& window) {
        EXPECT_FALSE(window.IsEnabled(kOpen));
        window.SelectRow(1);
        EXPECT_TRUE(window.IsEnabled(kOpen));
        window.SelectRow(0);
        EXPECT_FALSE(window.IsEnabled(kOpen));
        window.DoubleClickRow(1);
        EXPECT_FALSE(window.IsOpen());
    });
    EXPECT_THAT(user.notices, ElementsAre(StartsWith("Velquin would open Paycheck")));
}

TEST_F(LiabilityDetailsOfTheSample, SayWhenAnotherUserHasDeletedTheTransaction) {
    Open([this](const standin::FormDriver& window) {
        window.SelectRow(1);
        Sql("DELETE FROM es_paycheck_header");
        window.Click(kOpen);
    });
    EXPECT_THAT(user.warnings, ElementsAre("The transaction has been deleted by another user."));
    EXPECT_THAT(user.notices, testing::IsEmpty());
}

}  // namespace
