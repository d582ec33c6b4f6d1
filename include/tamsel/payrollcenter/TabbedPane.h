#pragma once

#include <tamsel/payrollcenter/DashboardClientPane.h>

/// A pane that is a tab set with a list on each page.
class TAMSEL_API TabbedPane : public DashboardClientPane {
public:
    static FormParam SubTabProc(SubTabTag* tabs, SubTabMsgType message, FormObjId tabId, FormParam first,
                                FormParam second);
    /// The procedure of every page.
    static FormParam PageProc(FormMgrTag* form, FormEvent event, FormObjTag* object, FormObjId id,
                              FormParam first, FormParam second);

    /// Gives the procedure of the tab's page, or PageProc for a tab without one. Answers true.
    virtual bool OnGetSubFormProc(SubTabTag* tabs, FormObjId tabId, SubFormProcPtr* procedure);
    /// The position of the tab to show first.
    virtual std::int32_t OnGetStartTab(SubTabTag* /*tabs*/) { return 0; }
    virtual bool OnInitSubForm(SubTabTag* /*tabs*/, FormObjId /*tabId*/, SubFormTag* /*page*/) {
        return false;
    }
    virtual void OnSubFormActivated(SubTabTag* /*tabs*/, FormObjId /*tabId*/, SubFormTag* /*page*/) {}

    /// Sorts the list that the message names.
    FormParam OnHeaderClick(const FormMessage& message) override;

protected:
    struct Page {
        FormObjId tabId;
        LayoutId layout;
        PayrollCenterList* list;
        /// What the host is given for the page. Any other than PageProc hands its events on to PageProc.
        SubFormProcPtr procedure = PageProc;
    };

    virtual std::vector<Page> GetPages() = 0;
    /// The page is being shown, or shown afresh: its list is to load its rows.
    virtual void OnRefreshPage(FormObjId tabId) = 0;

    /// As LayOut, for a layout with the tab set.
    FormParam LayOutTabs(LayoutId layout);
    void RemoveTab(FormObjId tabSet, FormObjId tabId);

private:
    FormParam OnPageEvent(const Page& page, const FormMessage& message);
};
