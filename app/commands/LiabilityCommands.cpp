// The road on which a user pays what the company owes: the pane of scheduled liabilities, worked as a person
// works it.

#include "app/FormPrinter.h"
#include "app/commands/Commands.h"
#include "app/fileandpay/Gateway.h"
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"

#include <tamsel/payrollcenter/CDashPayLiabScheduler.h>

#include <standin/forms/Drawn.h>
#include <velquin/company/CLiabilityCheck.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velhost {
namespace {

constexpr const char* kPane = "liabilities";

/// The pane's form, once each row has been found in its list. Rows count from 1, as people count them.
standin::FormDriver LiabilitiesWithRows(Host& host, const std::vector<int>& rows) {
    const standin::FormDriver form = host.ShowPane(PaneNamed(kPane)).Form();
    const int count = static_cast<int>(form.List().rows.size());
    for (const int row : rows)
        if (row < 1 || row > count)
            throw Failure("there is no row " + std::to_string(row) + ": the list of liabilities has " +
                          std::to_string(count));
    return form;
}

void RunDetails(Host& host, const Arguments& arguments) {
    const int row = *arguments.Number("ROW");
    const standin::FormDriver form = LiabilitiesWithRows(host, {row});
    form.SelectRow(row - 1);
    form.ClickCell(row - 1, SchedLiabListCtrl::kAmount);
}

/// A liability as its row shows it, but for the tick.
using Listed = std::vector<std::string>;

/// How many of the rows are listed still: a liability that is paid leaves the list. Rows that show the same
/// are told apart by their number.
int CountStillListed(const std::vector<Listed>& ticked, const standin::DrawnList& before,
                     const standin::DrawnList& after) {
    std::multiset<Listed> listedBefore;
    std::multiset<Listed> listedAfter;
    for (std::size_t row = 0; row < before.rows.size(); ++row)
        listedBefore.insert(before.RowTexts(static_cast<int>(row)));
    for (std::size_t row = 0; row < after.rows.size(); ++row)
        listedAfter.insert(after.RowTexts(static_cast<int>(row)));
    const std::multiset<Listed> tickedRows(ticked.begin(), ticked.end());
    int stillListed = 0;
    for (auto row = tickedRows.begin(); row != tickedRows.end(); row = tickedRows.upper_bound(*row)) {
        const auto tickedCount = static_cast<int>(tickedRows.count(*row));
        const auto untickedCount = static_cast<int>(listedBefore.count(*row)) - tickedCount;
        stillListed += std::clamp(static_cast<int>(listedAfter.count(*row)) - untickedCount, 0, tickedCount);
    }
    return stillListed;
}

/// What the checks add up to, as the pane shows a total.
std::string TotalOf(const std::set<TransPtrType>& checks) {
    BalType total = BalCreate(0);
    for (const TransPtrType id : checks) BalAddPtr(&total, BalNegate(ReadLiabilityCheck(id)->GetAmount()));
    return Money2Str(total).c_str();
}

void RunPay(Host& host, const Arguments& arguments) {
    host.OpenSoundCompany();
    const std::vector<int> rows = arguments.Numbers("ROW");
    const standin::FormDriver form = LiabilitiesWithRows(host, rows);
    for (const int row : rows)
        if (!form.List().rows.at(row - 1).at(SchedLiabListCtrl::kTick).checked.value_or(false))
            form.ClickCell(row - 1, SchedLiabListCtrl::kTick);
    form.SelectRow(rows.front() - 1);
    const standin::DrawnList listed = form.List();
    std::vector<Listed> ticked;
    for (const int row : std::set<int>(rows.begin(), rows.end())) ticked.push_back(listed.RowTexts(row - 1));
    const std::string tickedTotal = form.Text(SchedLiabListCtrl::kTotalObject);
    // An e-payment that could not go out from here would be recorded, and then count as paid.
    const auto paidBy = [&](std::string_view method) {
        return std::ranges::any_of(rows, [&](int row) {
            return listed.rows.at(row - 1).at(SchedLiabListCtrl::kMethod).text == method;
        });
    };
    if (paidBy("E-pay") || paidBy("E-pay/file")) RequireEPaymentsCanBeSent(paidBy("E-pay"));

    // Another user may pay at the same time: only the checks that this pane records are this payment's.
    const ChecksRecordedHere recorded;
    form.Click(CDashPayLiabScheduler::kPayNowButton);
    // As the host does once a check is recorded: an e-payment goes to the file-and-pay service.
    bool isAllPaid = true;
    for (const TransPtrType check : recorded.Checks()) isAllPaid = SendEPayment(check) && isAllPaid;
    PrintForm(form, host.GetSettings().csv);
    if (recorded.Checks().empty()) throw Failure("no liability check was recorded");

    // A check that was refused, or one that the form never came to, leaves its liability owed. The pane is
    // opened afresh, so that its list is read anew from the company file.
    host.ClosePane();
    const int unpaid = CountStillListed(ticked, listed, LiabilitiesWithRows(host, {}).List());
    if (unpaid > 0)
        throw Failure(std::to_string(unpaid) + " of the " + std::to_string(ticked.size()) +
                      " liabilities ticked are still to be paid");
    // Gone from the list, but paid by another user: this run's checks do not add up to what was ticked.
    if (const std::string paid = TotalOf(recorded.Checks()); paid != tickedTotal)
        throw Failure("the checks recorded here pay " + paid + " of the " + tickedTotal +
                      " ticked: another user has paid the rest");
    if (!isAllPaid) throw Failure();
}

}  // namespace

Command DetailsCommand() {
    return {"details",
            "Show what makes up a liability: what is owed and what was paid of it",
            {{"ROW", Parameter::Kind::Required, "Its row in the list of liabilities, from 1"}},
            RunDetails};
}

Command PayCommand() {
    return {
        "pay",
        "Tick liabilities and pay them. A row is its place in the list when pay runs: when another user "
        "has just paid one, the rows below it move up, and a number may name another liability",
        {{"ROW", Parameter::Kind::OneOrMore, "Their rows in the list of liabilities as it is now, from 1"}},
        RunPay};
}

}  // namespace velhost
