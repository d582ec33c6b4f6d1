// A click on a column's header sorts a list by that column, and a second click turns it round.

#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/SampleCompanyTest.h"

#include <tamsel/payrollcenter/CDashPayLiabScheduler.h>
#include <tamsel/payrollcenter/EfilingHistoryListCtrl.h>
#include <tamsel/payrollcenter/PayFormsListCtrl.h>
#include <tamsel/payrollcenter/PayLiabHistoryEPaymentsListCtrl.h>
#include <tamsel/payrollcenter/SavedFilingListCtrl.h>
#include <tamsel/payrollcenter/SchedLiabListCtrl.h>

#include <standin/forms/FormScript.h>
#include <velquin/base/Strings.h>
#include <velquin/forms/FormWin.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

namespace {

/// How the texts of a column compare.
using Order = std::function<bool(const std::string&, const std::string&)>;

// Plain character order, in which all capitals come before the small letters: "Zoo" sorts before
// "apple".
bool Bytes(const std::string& left, const std::string& right) { return left < right; }

bool IgnoringCase(const std::string& left, const std::string& right) {
    return Util::CompareStrings(left.c_str(), right.c_str()) < 0;
}

// Folding to capitals is not the same as folding to small letters. The underscore lies between the
// two alphabets, so "ab" comes before "a_" here but would come after it in small letters. The
// characters are taken as unsigned because toupper is undefined for negative values.
bool InCapitals(const std::string& left, const std::string& right) {
    return std::ranges::lexicographical_compare(
        left, right, [](unsigned char l, unsigned char r) { return std::toupper(l) < std::toupper(r); });
}

/// MM/DD/YYYY, compared year first.
bool ByDate(const std::string& left, const std::string& right) {
    // Turns "06/05/2024" into "202406/05", which plain text comparison puts in date order. A text
    // shorter than six characters makes substr throw, so the column may hold no blank dates.
    const auto yearFirst = [](const std::string& date) { return date.substr(6) + date.substr(0, 5); };
    return yearFirst(left) < yearFirst(right);
}

bool ByAmount(const std::string& left, const std::string& right) {
    // Drops commas and points, so "1,200.00" becomes 120000. This holds only while the amounts all
    // show two decimals, and stoll throws on a blank one.
    const auto cents = [](const std::string& amount) {
        std::string digits;
        std::ranges::copy_if(amount, std::back_inserter(digits), [](char c) { return c != ',' && c != '.'; });
        return std::stoll(digits);
    };
    return cents(left) < cents(right);
}

// The column is a plain int because the cases mix column enums from several list classes.
struct SortCase {
    const char* pane;
    int column;
    Order order;
};

class ListSorting : public SampleCompanyTest {};

// The expected order is worked out from the texts on screen before the click, so the test needs no
// knowledge of the sample company's data. It does need the comparison that each column uses.
TEST_F(ListSorting, EachColumnSortsUpAndThenDown) {
    using Liabilities = SchedLiabListCtrl;
    using EPayments = PayLiabHistoryEPaymentsListCtrl;
    using EFilings = EfilingHistoryListCtrl;
    using SavedFilings = SavedFilingListCtrl;
    const SortCase cases[] = {
        {"liabilities", Liabilities::kName, InCapitals},
        {"liabilities", Liabilities::kMethod, Bytes},
        {"liabilities", Liabilities::kPeriod, Bytes},
        {"liabilities", Liabilities::kAmount, ByAmount},
        {"e-payments", EPayments::kDate, ByDate},
        {"e-payments", EPayments::kPaymentName, IgnoringCase},
        {"e-payments", EPayments::kAmount, ByAmount},
        {"e-filings", EFilings::kFiledDate, ByDate},
        {"e-filings", EFilings::kPeriod, IgnoringCase},
        {"saved-filings", SavedFilings::kFilingDate, ByDate},
        {"saved-filings", SavedFilings::kFileName, IgnoringCase},
        {"forms", PayFormsListCtrl::kName, Bytes},
    };
    for (const auto& [pane, column, order] : cases) {
        SCOPED_TRACE(std::string(pane) + " column " + std::to_string(column));
        const standin::FormDriver form = host.ShowPane(velhost::PaneNamed(pane)).Form();
        std::vector<std::string> expected = form.List().ColumnTexts(column);
        // If all rows showed the same text, both directions would look alike and the case would
        // prove nothing.
        ASSERT_GT(std::set(expected.begin(), expected.end()).size(), 1U);
        // Stable, so texts that differ but compare equal, such as two spellings in different case,
        // keep the order in which they were drawn.
        std::ranges::stable_sort(expected, order);

        form.ClickHeader(column);
        EXPECT_EQ(form.List().ColumnTexts(column), expected);
        // Rows that tie show the same text, so the texts of the other way are these backwards.
        std::ranges::reverse(expected);
        form.ClickHeader(column);
        EXPECT_EQ(form.List().ColumnTexts(column), expected);
    }
}

TEST_F(ListSorting, TickedLiabilitiesComeFirstAndAPaymentKeepsTheOrder) {
    using Liabilities = SchedLiabListCtrl;
    const standin::FormDriver form = host.ShowPane(velhost::PaneNamed("liabilities")).Form();
    // A copy of the row's texts, taken before sorting moves the row away from place 4.
    const std::vector<std::string> ticked = form.List().RowTexts(4);
    form.ClickCell(4, Liabilities::kTick);
    form.ClickHeader(Liabilities::kTick);
    EXPECT_EQ(form.List().RowTexts(0)[Liabilities::kName], ticked[Liabilities::kName]);

    // Sets the order that has to survive the payment, and gives up the order by tick.
    form.ClickHeader(Liabilities::kName);
    const std::size_t rows = form.List().rows.size();
    // Answers the windows that the payment opens. It must exist before the button is clicked, and
    // it goes on confirming and pressing OK until the window at hand closes. The answer is queued
    // ahead of the click because the click may raise the question.
    const standin::FormScript script([this](const standin::FormDriver& window) {
        while (window.IsOpen()) {
            user.answers.push_back(true);
            window.Click(kOkButton);
        }
    });
    form.Click(CDashPayLiabScheduler::kPayNowButton);
    const standin::DrawnList after = form.List();
    // Only the ticked liability was paid, so exactly one row leaves the list.
    EXPECT_EQ(after.rows.size(), rows - 1);
    // The list was not sorted again by hand: the reload after the payment has to apply the chosen
    // column itself. Names that tie are accepted.
    EXPECT_TRUE(std::ranges::is_sorted(after.ColumnTexts(Liabilities::kName), InCapitals));
}

}  // namespace
