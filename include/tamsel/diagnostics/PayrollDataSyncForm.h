#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>
#include <velquin/forms/SubTab.h>

#include <memory>

namespace PayrollDataSync {

class DSSubForm;
class DSInfoSubForm;
class DSDamagedTxnSubForm;

/// The window of the payroll data sync tool: a tab of information, and a tab that finds and removes damaged
/// transactions. It owns the pages of both tabs, so it is not copied.
class TAMSEL_API PayrollDataSyncForm {
public:
    /// The objects of the damaged-transactions tab that the person at the tool works with.
    static constexpr FormObjId kFixButton = 129;
    static constexpr FormObjId kStatus = 130;
    /// The tab's option, which its layout keeps hidden.
    static constexpr FormObjId kOptionField = 131;

    PayrollDataSyncForm();
    PayrollDataSyncForm(const PayrollDataSyncForm&) = delete;
    PayrollDataSyncForm& operator=(const PayrollDataSyncForm&) = delete;
    virtual ~PayrollDataSyncForm();

    /// Returns once the user has closed the window, with the object that closed it.
    std::int32_t DisplayPayDataSync();

    /// Empty until a fix has written its report.
    Util::TString getReportPath() const { return m_reportPath; }
    void setReportPath(Util::TString path) { m_reportPath = std::move(path); }

    static FormParam FormProc(FormWinTag* window, FormEvent event, FormObjTag* object, FormObjId id,
                              FormParam first, FormParam second);
    static FormParam SubTabProc(SubTabTag* tabs, SubTabMsgType message, FormObjId tabId, FormParam first,
                                FormParam second);
    /// The page of the tab that is shown, or null.
    static DSSubForm* GetSubFormObject(FormMgrTag* form);

protected:
    virtual bool OnCreate(FormWinTag* window, FormParam parameter);
    virtual std::int16_t OnObjClick(FormObjId objId, FormParam first, FormParam second, std::int16_t* extra);
    virtual bool OnGetSubFormProc(SubTabTag* tabs, FormObjId tabId, SubFormProcPtr* procedure);
    virtual std::int32_t OnGetStartTab(SubTabTag* tabs);

private:
    FormWinTag* m_hFormWin = nullptr;
    std::unique_ptr<DSInfoSubForm> m_infoSubForm;
    std::unique_ptr<DSDamagedTxnSubForm> m_damagedSubForm;
    std::int32_t m_startTab = 1;
    Util::TString m_reportPath;
};

}  // namespace PayrollDataSync
