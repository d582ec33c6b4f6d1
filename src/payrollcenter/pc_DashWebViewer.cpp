/*
 * Hosts the dashboard's web pages in a form, picking the layout and query keys by a marker found
 * in the address. An address or file is set first; Refresh then composes the full address, lays
 * out the form and starts the web container. Panes whose address has a marker enter a shared map,
 * where update calls find the one to reload.
 */
#include "payrollcenter/pc_DashboardQueryKeys.h"

#include <tamsel/payrollcenter/CDashWebViewer.h>

#include <velquin/base/Strings.h>
#include <velquin/base/Switches.h>
#include <velquin/forms/WebView.h>
#include <velquin/windows/Internet.h>

namespace {

constexpr const char* kSource = "pc_DashWebViewer";
constexpr FormObjId kWebObject = 11423;

struct PageInfo {
    WebPage page;
    // Null for a page that is not entered in the map.
    LayoutId layout;
    const char* key = nullptr;
    DashboardPaneType type = DashboardPaneType::WebViewer;
};

/// An address with several keys belongs to the first.
constexpr PageInfo kKeyedPages[] = {
    {WebPage::PayEmployees, 11425, "payEmployees_", DashboardPaneType::PayEmployeesPage},
    {WebPage::PayLiabilities, 11442, "payLiabilities_", DashboardPaneType::PayLiabilitiesPage},
    {WebPage::FileForms, 11461, "fileForms_", DashboardPaneType::FileFormsPage},
};
constexpr PageInfo kOtherPage{WebPage::Other, 11470};

bool Contains(const Util::TString& text, const char* wanted) {
    return Util::FindString(text, wanted, Util::CaseSensitivity::Respect) >= 0;
}

// The first marker contained in the address wins, and case matters: "payLiabilities_" gives layout
// 11442, while "payliabilities_" falls through to kOtherPage.
const PageInfo& PageAt(const Util::TString& address) {
    for (const PageInfo& info : kKeyedPages)
        if (Contains(address, info.key)) return info;
    return kOtherPage;
}

const char* ContainerEntryPoint() {
    const bool useCef = KillSwitchHelper::IsFeatureEnabled("PayrollIE2CEF", "DashWebViewerEnabled");
    return useCef ? WebViewContainer::kLaunchWithCef : WebViewContainer::kLaunch;
}

}  // namespace

// Holds borrowed pointers under the page markers. Constructing, copying or destroying a viewer
// empties the whole map, so a pane can be found only if it registers after that.
std::map<Util::TString, CDashWebViewer*> CDashWebViewer::s_webViewerMap;

CDashWebViewer::CDashWebViewer() { s_webViewerMap.clear(); }

CDashWebViewer::CDashWebViewer(const CDashWebViewer& other)
    : DashboardClientPane(other), m_uri(other.m_uri), m_file(other.m_file), m_ePayInList(other.m_ePayInList) {
    s_webViewerMap.clear();
}

CDashWebViewer::~CDashWebViewer() { s_webViewerMap.clear(); }

void CDashWebViewer::SetUri(const Util::TString& uri) {
    Initialize(uri);
    m_uri = uri;
}

void CDashWebViewer::SetFile(const Util::TString& file, bool registerPane) {
    // Without registration the file still serves as the fallback address in CreateUri.
    if (registerPane) Initialize(file);
    m_file = file;
}

void CDashWebViewer::OnUpdate(DashboardPaneType page) {
    if (CDashWebViewer* pane = RegisteredFor(page)) pane->ReloadWebView();
}

void CDashWebViewer::UpdateEFilePayWeb(bool ePayInList) {
    CDashWebViewer* pane = RegisteredFor(DashboardPaneType::PayLiabilitiesPage);
    if (!pane) return;
    // The flag is stored before the reload because CreateUri puts it into the query.
    pane->UpdateEPay(ePayInList);
    pane->ReloadWebView();
}

CDashWebViewer* CDashWebViewer::RegisteredFor(DashboardPaneType page) {
    for (const PageInfo& info : kKeyedPages)
        if (info.type == page && s_webViewerMap.contains(info.key)) return s_webViewerMap.at(info.key);
    return nullptr;
}

void CDashWebViewer::Initialize(const Util::TString& name) {
    // A later pane with the same marker replaces the earlier one; an address without a marker is
    // not registered.
    if (const char* key = PageAt(name).key) s_webViewerMap[key] = this;
}

FormParam CDashWebViewer::Refresh() {
    if (!Util::Ops::Verify(m_hFormMgr != nullptr, "m_hFormMgr != nullptr", kSource)) return 0;
    Util::TString address;
    // Comes before the object is looked up, since this call also lays out the form.
    const FormParam answer = CreateUri(address);
    if (FormObjTag* object = FormMgrGetObjHandle(m_hFormMgr, kWebObject)) {
        const HMODULE container =
            FOShowWPFWithData(object, WebViewContainer::kLibrary, ContainerEntryPoint(), address);
        Util::Ops::Verify(container != nullptr, "m_hModule", kSource);
        // Holds the container's library for as long as the pane needs it; a null handle releases
        // the one held before.
        KeepModule(container);
    }
    return answer;
}

FormParam CDashWebViewer::CreateUri(Util::TString& address) {
    // Without a URI or a connection the local file is used, so "page.htm" becomes "page.htm#".
    // Otherwise "site/page" becomes "site/page?", and an address that already has a "?" is left
    // alone. The keys are appended after that.
    if (m_uri.IsEmpty() || !InternetGetConnectedState())
        address = m_file + "#";
    else
        address = Contains(m_uri, "?") ? m_uri : m_uri + "?";

    const PageInfo& info = PageAt(address);
    const FormParam answer = FormMgrGetRefCon(m_hFormMgr) ? LayOut(info.layout) : 0;
    FormMgrRefreshObj(m_hFormMgr, info.layout);
    address += AppendDashboardQueryKeys(info.page, m_ePayInList);
    return answer;
}

void CDashWebViewer::ReloadWebView() {
    if (m_hFormMgr) SubFormUpdate(FormMgrGetRefCon(m_hFormMgr), GetSubFormProc());
}
