#pragma once

#include <tamsel/payrollcenter/EfilingHistoryListCtrl.h>
#include <tamsel/payrollcenter/SavedFilingListCtrl.h>
#include <tamsel/payrollcenter/TabbedPane.h>

#include <velquin/base/Notify.h>
#include <velquin/payroll/PayrollForms.h>

/// The pane of filed tax forms: those filed electronically on one tab, the saved copies on the other.
class TAMSEL_API CDashPayFormsHistory : public TabbedPane, public CNotify<CNotifyPayrollFormsProcessed> {
public:
    static constexpr FormObjId kEFilingTab = 11455;
    static constexpr FormObjId kSavedFilingsTab = 11456;

    // The procedures of the two pages.
    static FormParam EFilingSubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object, FormObjId id,
                                        FormParam first, FormParam second);
    static FormParam SavedFilingSubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object,
                                            FormObjId id, FormParam first, FormParam second);

    DashboardPaneType GetType() const override { return DashboardPaneType::FormsHistory; }
    FormParam OnGetOffsets(const FormMessage& message) override;
    bool OnInitSubForm(SubTabTag* tabs, FormObjId tabId, SubFormTag* page) override;
    void OnSubFormActivated(SubTabTag* tabs, FormObjId tabId, SubFormTag* page) override;

    /// The saved filings load afresh, even while the pane is not laid out.
    void OnNotify(const CNotifyPayrollFormsProcessed* /*processed*/) override {
        RefreshSavedFilingHistoryList();
    }

    FormObjId GetCurrentTab() const { return m_currentTab; }

private:
    std::vector<Page> GetPages() override;
    void OnRefreshPage(FormObjId tabId) override;

    void RefreshEfilingHistoryList();
    void RefreshSavedFilingHistoryList();

    SavedFilingListCtrl m_savedFilings;
    EfilingHistoryListCtrl m_eFilings;
    FormObjId m_currentTab = kSavedFilingsTab;
};
