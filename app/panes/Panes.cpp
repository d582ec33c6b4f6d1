#include "app/panes/Panes.h"

#include "app/Errors.h"

#include <tamsel/payrollcenter.h>

#include <velquin/base/Folders.h>

namespace velhost {
namespace {

void PointAtPayEmployeesPage(CDashWebViewer& pane) {
    constexpr const char* kPage = "payEmployees_en.html";
    pane.SetFile(GetStartupDir() + kPage, /*registerPane=*/true);
    const Util::TString site = PayrollCenter::GetWebMarketingContentUriFromPaystat();
    if (PayrollCenter::IsWebMarketingContentEnabled() && !site.IsEmpty()) pane.SetUri(site + kPage);
}

}  // namespace

const std::vector<PaneKind>& AllPanes() {
    static const std::vector<PaneKind> kPanes = {
        // The payroll service
        PaneOf<CDashSubscriptionStatus>({"subscription", InOverview::Texts}),
        PaneOf<CDashWebViewer>({"web"}, PointAtPayEmployeesPage),

        // Employees
        PaneOf<CDashPayDates>({"pay-dates", InOverview::Status}),
        PaneOf<CDashPayHistory>({"payrolls", InOverview::Status}),

        // Liabilities
        PaneOf<CDashPayLiabScheduler>({"liabilities", InOverview::StatusAndList}),
        PaneOf<CDashPayLiabHistory>({"payments", InOverview::Nothing, "All payments"}),
        PaneOf<CDashPayLiabHistory>({"e-payments", InOverview::Nothing, "E-payments"}),

        // Forms
        PaneOf<CDashPayForms>({"forms"}),
        PaneOf<CDashPayFormsHistory>({"e-filings", InOverview::Nothing, "E-filings"}),
        PaneOf<CDashPayFormsHistory>({"saved-filings", InOverview::Nothing, "Saved filings"}),
    };
    return kPanes;
}

std::string PaneNames() {
    std::string names;
    for (const PaneKind& pane : AllPanes()) names += (names.empty() ? "" : ", ") + pane.name;
    return names;
}

const PaneKind& PaneNamed(const std::string& name) {
    for (const PaneKind& pane : AllPanes())
        if (pane.name == name) return pane;
    throw UsageError("there is no pane '" + name + "'; the panes are " + PaneNames());
}

}  // namespace velhost
