#pragma once

#include <tamsel/payrollcenter/DashboardClientPane.h>

#include <map>

/// The pane that shows a web page, with query keys that tell the page about the company's payroll service.
/// A key in the address, such as "payEmployees_", says which of the Payroll Centre's pages it is.
///
/// A pane that is registered for its page reloads when what the page depends on changes. Making or
/// destroying any web viewer forgets every registration.
class TAMSEL_API CDashWebViewer : public DashboardClientPane {
public:
    CDashWebViewer();
    CDashWebViewer(const CDashWebViewer& other);
    CDashWebViewer& operator=(const CDashWebViewer&) = default;
    ~CDashWebViewer() override;

    /// Also registers the pane.
    void SetUri(const Util::TString& uri);
    /// What to show while the machine is offline, or when there is no address.
    void SetFile(const Util::TString& file, bool registerPane);

    /// Reloads the pane that is registered for that page.
    static void OnUpdate(DashboardPaneType page);
    /// Tells the pay-liabilities page whether some liability is paid electronically, and reloads it.
    static void UpdateEFilePayWeb(bool ePayInList);

    DashboardPaneType GetType() const override { return DashboardPaneType::WebViewer; }
    FormParam OnGetOffsets(const FormMessage& /*message*/) override { return Refresh(); }

private:
    static CDashWebViewer* RegisteredFor(DashboardPaneType page);

    void Initialize(const Util::TString& name);
    /// These two lay the pane out, and answer as OnGetOffsets does.
    FormParam Refresh();
    FormParam CreateUri(Util::TString& address);
    void ReloadWebView();
    void UpdateEPay(bool ePayInList) { m_ePayInList = ePayInList; }

    /// By page key.
    static std::map<Util::TString, CDashWebViewer*> s_webViewerMap;

    Util::TString m_uri;
    Util::TString m_file;
    bool m_ePayInList = false;
};
