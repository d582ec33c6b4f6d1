#pragma once

#include <tamsel/export.h>
#include <tamsel/frame/FormMessage.h>

#include <velquin/forms/Menu.h>
#include <velquin/forms/SubForm.h>

#include <memory>

class PayrollCenterList;

enum class DashboardPaneType {
    PayDates = 0,
    SubscriptionStatus = 1,
    ScheduledLiabilities = 2,
    TaxForms = 3,
    PayrollHistory = 7,
    WebViewer = 8,
    LiabilityHistory = 9,
    FormsHistory = 10,
    // The pages of the web viewer.
    PayEmployeesPage = 11,
    PayLiabilitiesPage = 12,
    FileFormsPage = 13,
};

enum class FormCloseActionType { Close = 0 };
enum class FormQueryCloseActionType { Allow = 0 };
enum class FormSaveReturnType { NothingToSave = 0 };

/// A pane of the Payroll Centre. The host makes a sub-form with GetSubFormProc() as its procedure and the
/// pane, as a DashboardClientPane, as its reference value. The sub-form's events then arrive as the
/// operations below, and those that the pane has no use for go on to its list.
class TAMSEL_API DashboardClientPane {
public:
    DashboardClientPane() = default;
    DashboardClientPane(const DashboardClientPane&) = default;
    DashboardClientPane& operator=(const DashboardClientPane&) = default;
    virtual ~DashboardClientPane();

    static FormParam SubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object, FormObjId id,
                                 FormParam first, FormParam second);

    std::int32_t GetFormID() const { return m_formId; }

    virtual void Show() {}
    virtual void Hide() {}
    virtual void Resize(std::uint16_t width, std::uint16_t height) { OnResize(width, height); }
    virtual FormClickReturnType OnObjClickPublic(FormObjId id, FormParam first, FormParam second,
                                                 std::int16_t* extra) {
        return OnObjClick(id, first, second, extra);
    }
    virtual bool IsRestrictedPermission() { return false; }
    virtual SubFormProcPtr GetSubFormProc() const { return SubFormProc; }
    /// Answers 0 unless the pane has set m_formProc.
    virtual FormParam SendFormMessage(FormEvent event, FormObjTag* object, FormObjId id, FormParam first,
                                      FormParam second);
    virtual DashboardPaneType GetType() const = 0;

    virtual FormClickReturnType OnObjClick(FormObjId /*id*/, FormParam /*first*/, FormParam /*second*/,
                                           std::int16_t* /*extra*/) {
        return FormClickReturnType::Default;
    }
    /// Called after SubscribeToSystemDate.
    virtual void OnPayrollDatesSystemTimeChanged() {}
    virtual void OnMultiUserRefresh() {}
    virtual void OnAddNotification() {}
    virtual void OnRemoveNotification() {}
    virtual FormCloseActionType OnClose() { return FormCloseActionType::Close; }
    virtual FormQueryCloseActionType OnQueryClose(FormObjId /*id*/, bool /*forced*/) {
        return FormQueryCloseActionType::Allow;
    }
    virtual FormSaveReturnType OnSave(FormObjId /*id*/) { return FormSaveReturnType::NothingToSave; }
    /// Deletes the pane.
    virtual void OnDestroy() { delete this; }
    /// Lays the pane out: see LayOut. m_hFormMgr is set by now.
    virtual FormParam OnGetOffsets(const FormMessage& message) = 0;
    virtual void OnResize(std::uint16_t /*width*/, std::uint16_t /*height*/) {}

    // Unless they are overridden, the list deals with these three.
    virtual void OnSetMenuState(SetMenuStateTag* state);
    virtual bool OnDoMenuCommand(MenuCommandId command);
    virtual FormParam OnHeaderClick(const FormMessage& message);

    /// Answers the button that a double click on the object stands for, or 0.
    virtual FormObjId OnDoubleClick(FormObjId /*id*/) { return 0; }

protected:
    /// Override this for an event that has no operation above, and pass the others on.
    virtual FormParam OnFormEvent(const FormMessage& message);
    virtual PayrollCenterList* GetList() { return nullptr; }

    /// Fills the pane from a layout of the payroll resources. Answers as OnGetOffsets should: 0, or 1 when
    /// it failed.
    FormParam LayOut(LayoutId layout, const LayoutOptions& options = {});

    /// Until the pane is destroyed, or the hub of payroll dates is.
    void SubscribeToSystemDate();

    /// Frees the module when neither this pane nor a copy needs it any more, and lets go of the one before.
    void KeepModule(HMODULE module);

    /// False before the pane is laid out.
    bool IsObjVisible(FormObjId id) const;
    /// Where on the screen a first-time-use tip points: around an object, or around a part of the form.
    CRect GetTipRect(FormObjId id) const;
    CRect GetTipRect(const RECT& onForm) const;

    std::int32_t m_formId = 0;
    SubFormProcPtr m_formProc = nullptr;
    /// Null until the pane is laid out.
    FormMgrTag* m_hFormMgr = nullptr;

private:
    std::shared_ptr<const HostModule> m_hModule;
};
