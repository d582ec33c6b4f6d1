/*
 * Checks the address that the web pane opens and the life of the library that displays it. The
 * address is put together from the page asked for and from what the saved subscription includes,
 * so the record is saved before a pane is opened. Notifications make a registered pane load again,
 * and a switch selects another browser entry point. Load counts show whether the library is
 * released as often as it is loaded.
 */
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/CompanyTest.h"

#include <tamsel/payrollcenter/CDashWebViewer.h>

#include <standin/payroll/Subscription.h>
#include <standin/windows/ModuleRegistry.h>
#include <velquin/forms/WebView.h>

using testing::ElementsAre;
using velhost::OpenPane;

namespace {

class WebViewer : public CompanyTest {
protected:
    // Gives every test a paid subscription before its first pane is opened, since the address
    // depends on it.
    WebViewer() { standin::SaveSubscription(standin::PaidSubscription()); }

    // The lambda runs later, when the pane is made, and copies the two pointers but not their
    // text. The strings passed in have to live that long, as literals do.
    static velhost::PaneKind At(const char* uri, const char* file = "fileForms_.html") {
        return velhost::PaneOf<CDashWebViewer>({"web"}, [=](CDashWebViewer& pane) {
            pane.SetUri(uri);
            pane.SetFile(file, false);
        });
    }
    static std::string Address(const OpenPane& pane) { return pane.Form().Text(11423); }
    static int Loads() { return standin::ModuleLoadCount(WebViewContainer::kLibrary); }
};

TEST_F(WebViewer, TellsEachPageWhatTheCompanyHas) {
    // A question mark is added only where the address has none: "payEmployees_?a=1" goes on with
    // "&User=". An empty page falls back on the file, whose additions follow a "#". Page names are
    // matched with their case, so "PAYEMPLOYEES_" gets the general title and parameters.
    const std::tuple<FSService, const char*, const char*, const char*> cases[] = {
        {FSService::Enhanced, "fileForms_/payEmployees_", "More about paying employees",
         "fileForms_/payEmployees_?&DDStatus=enable&WorkersComp=allowed&ClientReadyReports=enable"},
        {FSService::Assisted, "payEmployees_?a=1", "More about paying employees",
         "payEmployees_?a=1&User=assisted_payroll&DDStatus=enable&WorkersComp=allowed"},
        {FSService::Enhanced, "payLiabilities_", "More about paying liabilities",
         "payLiabilities_?&PayingElectronically=enable"},
        {FSService::Basic, "payLiabilities_", "More about paying liabilities", "payLiabilities_?"},
        {FSService::Enhanced, "", "More about filing forms", "fileForms_.html#&FillingElectronically=enable"},
        {FSService::Assisted, "PAYEMPLOYEES_", "More about payroll",
         "PAYEMPLOYEES_?&User=assisted_payroll&serviceLevel=5&urlType=3&region=US"},
    };
    for (const auto& [kind, uri, title, address] : cases) {
        standin::SaveSubscription(standin::PaidSubscription(kind));
        const OpenPane pane(At(uri));
        EXPECT_EQ(pane.Form().Title(), title);
        EXPECT_EQ(Address(pane), address);
    }
}

TEST_F(WebViewer, FallsBackOnItsFileWhileOffline) {
    home.Write("switches.ini", "[Network]\nOffline=1\n");
    // The pane is a temporary that lives to the end of the statement, so its address is read while
    // it is still open. Offline, the page asked for gives way to the file.
    EXPECT_EQ(Address(OpenPane(At("payEmployees_"))), "fileForms_.html#&FillingElectronically=enable");
}

TEST_F(WebViewer, ReloadsWhileItIsRegistered) {
    const OpenPane pane(At("payLiabilities_"));
    // Reloads the pane without its electronic payment parameter, which gives the later steps a
    // visible difference to look for.
    CDashWebViewer::UpdateEFilePayWeb(true);
    EXPECT_EQ(Address(pane), "payLiabilities_?");

    // Creating another viewer takes over the registration, so the next update no longer reaches
    // the open pane and its address stays as it was.
    const CDashWebViewer another;
    CDashWebViewer::UpdateEFilePayWeb(false);
    EXPECT_EQ(Address(pane), "payLiabilities_?");

    // Passing true registers the pane again, and the update that was missed before now arrives.
    pane.As<CDashWebViewer>().SetFile("payLiabilities_.html", true);
    CDashWebViewer::UpdateEFilePayWeb(false);
    EXPECT_EQ(Address(pane), "payLiabilities_?&PayingElectronically=enable");
}

TEST_F(WebViewer, FollowsTheServiceStatusThroughTheDirectDepositLine) {
    // Opened but never read: the news of a changed service reaches the web pane by way of this
    // one.
    const OpenPane subscriptionPane(velhost::PaneNamed("subscription"));
    const OpenPane pane(At("payEmployees_"));
    standin::Subscription subscription = standin::PaidSubscription(FSService::Disk);
    subscription.features[FSFeature::PayAsYouGoWorkersComp] = FeatureStatus::Active;

    standin::SaveSubscription(subscription);

    EXPECT_EQ(Address(pane), "payEmployees_?&PayGoWC=enable");
}

TEST_F(WebViewer, FreesItsContainerOnceHoweverOftenItIsReloadedOrCopied) {
    // The test's own hold on the library keeps the count above zero, so that one release too many
    // would show up as 0 instead of 1 at the end.
    const HMODULE othersHold = LoadLibraryA(WebViewContainer::kLibrary);
    std::optional<OpenPane> pane(At("fileForms_"));
    CDashWebViewer::OnUpdate(DashboardPaneType::FileFormsPage);
    std::optional<CDashWebViewer> copy(pane->As<CDashWebViewer>());

    pane.reset();
    // The pane is gone and the copy is what remains. Two loads are left: the test's own and the
    // one the copy still needs.
    CDashWebViewer::OnUpdate(DashboardPaneType::FileFormsPage);
    EXPECT_EQ(Loads(), 2);
    copy.reset();
    EXPECT_EQ(Loads(), 1);
    FreeLibrary(othersHold);
}

TEST_F(WebViewer, ChoosesTheBrowserEngineByItsSwitch) {
    // Sets the title as a mark that this entry point was the one called; Address() then reads it
    // back.
    const WPFEntryPoint cef = [](FormObjTag* object, const char* /*address*/) {
        FormObjSetTitle(object, "CEF");
    };
    standin::InstallModule(WebViewContainer::kLibrary,
                           {{"LaunchWPFWebViewContainerUIWithCEFBrowser", reinterpret_cast<FARPROC>(cef)}});

    // The library offers the CEF entry point alone, so without the switch the viewer finds nothing
    // to call: the address stays empty and a fault is logged.
    EXPECT_EQ(Address(OpenPane(At("fileForms_"))), "");
    EXPECT_THAT(log.TakeFaults(), ElementsAre(testing::HasSubstr("m_hModule")));

    home.Write("switches.ini", "[PayrollIE2CEF]\nDashWebViewerEnabled=1\n");
    EXPECT_EQ(Address(OpenPane(At("fileForms_"))), "CEF");
    // Both panes were temporaries and are closed by now, so their loads have to be balanced,
    // including the one that failed to start.
    EXPECT_EQ(Loads(), 0);
}

}  // namespace
