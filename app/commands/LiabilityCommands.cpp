// The road on which a user pays what the company owes: the pane of scheduled liabilities, worked as a person
// works it.

#include "app/FormPrinter.h"
#include "app/commands/Commands.h"
#include "app/fileandpay/Gateway.h"
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"

#include <tamsel/payrollcenter/CDashPayLiabScheduler.h>

#include <set>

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

void RunPay(Host& host, const Arguments& arguments) {
    const std::vector<int> rows = arguments.Numbers("ROW");
    const standin::FormDriver form = LiabilitiesWithRows(host, rows);
    for (const int row : rows)
        if (!form.List().rows.at(row - 1).at(SchedLiabListCtrl::kTick).checked.value_or(false))
            form.ClickCell(row - 1, SchedLiabListCtrl::kTick);
    form.SelectRow(rows.front() - 1);

    const std::set<TransPtrType> before = RecordedLiabilityPayments();
    form.Click(CDashPayLiabScheduler::kPayNowButton);
    const std::set<TransPtrType> recorded = RecordedLiabilityPaymentsSince(before);
    // As the host does once a check is recorded: an e-payment goes to the file-and-pay service.
    SubmitEPayments(recorded);
    PrintForm(form, host.GetSettings().csv);
    if (recorded.empty()) throw Failure("no liability check was recorded");
}

}  // namespace

Command DetailsCommand() {
    return {"details",
            "Show what makes up a liability: what is owed and what was paid of it",
            {{"ROW", Parameter::Kind::Required, "Its row in the list of liabilities, from 1"}},
            RunDetails};
}

Command PayCommand() {
    return {"pay",
            "Tick liabilities and pay them",
            {{"ROW", Parameter::Kind::OneOrMore, "Their rows in the list of liabilities, from 1"}},
            RunPay};
}

}  // namespace velhost
