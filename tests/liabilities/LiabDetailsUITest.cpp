#include "liabilities/LiabilitiesFixture.h"

#include <tamsel/liabilities/LiabDetailsUI.h>

#include <standin/forms/FormScript.h>
#include <velquin/forms/FormWin.h>

using testing::ElementsAre;

namespace {

using Column = LiabDetailsListCtrl::ColumnIndex;

class LiabilityDetails : public LiabilitiesTest {
protected:
    /// What the details of the first payment left to pay show.
    standin::DrawnList DetailsOfFirstPayment() {
        const auto model = BuiltModel();
        standin::DrawnList shown;
        const standin::FormScript script([&](const standin::FormDriver& window) {
            shown = window.List();
            window.Click(kCancelButton);
        });
        LiabDetailsUI details(model->GetUpcomingPayments().at(0));
        return shown;
    }
};

TEST_F(LiabilityDetails, GroupsTheLinesOwedAndPaidByItemWithATotalEach) {
    RecordPaycheck("2024-04-12"_date, {{salary, "1000"_usd}, {withholding, "-100"_usd}},
                   {{companyTax, "-50"_usd}});
    // More than April's withholding, so only part of it goes to April.
    RecordLiabilityCheck("2024-04-01"_date, "2024-04-30"_date, {{withholding, "130"_usd}});
    CName payee(agency);
    payee.Change().parent = standin::AddElement<CName>("Government").GetRecNum();
    ASSERT_TRUE(payee.Save().Succeeded());

    const standin::DrawnList details = DetailsOfFirstPayment();
    EXPECT_THAT(details.ColumnTexts(Column::kType),
                ElementsAre("Federal Withholding", "   Paycheck", "   Liability Check (partial payment)",
                            "Total Federal Withholding", "Social Security Company", "   Paycheck",
                            "Total Social Security Company"));
    EXPECT_THAT(details.ColumnTexts(Column::kAmount),
                ElementsAre("", "100.00", "-100.00", "0.00", "", "50.00", "50.00"));
    // A paycheck's effective date is its date.
    EXPECT_THAT(details.ColumnTexts(Column::kEffectiveDate),
                ElementsAre("", "", "04/30/2024", "", "", "", ""));
    EXPECT_THAT(details.ColumnTexts(Column::kName),
                ElementsAre("", "Ada Moss", "Government:Treasury", "", "", "Ada Moss", ""));
}

}  // namespace
