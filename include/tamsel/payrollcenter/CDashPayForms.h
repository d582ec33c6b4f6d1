#pragma once

#include <tamsel/payrollcenter/DashboardClientPane.h>
#include <tamsel/payrollcenter/PayFormsListCtrl.h>

#include <velquin/base/Notify.h>
#include <velquin/forms/Messages.h>
#include <velquin/payroll/ServiceEvents.h>

/// The pane of the tax forms to file: the user's forms, a button that fills in the selected one, and a menu
/// that adds forms to the list and takes them off.
class TAMSEL_API CDashPayForms : public DashboardClientPane, public CNotify<CUpdatePayrollCalled> {
public:
    static constexpr FormObjId kFileButton = 107;

    void Show() override;
    DashboardPaneType GetType() const override { return DashboardPaneType::TaxForms; }
    FormClickReturnType OnObjClick(FormObjId id, FormParam first, FormParam second,
                                   std::int16_t* extra) override;
    FormParam OnGetOffsets(const FormMessage& message) override;
    void OnSetMenuState(SetMenuStateTag* state) override;
    bool OnDoMenuCommand(MenuCommandId command) override;
    FormObjId OnDoubleClick(FormObjId id) override;

    void OnNotify(const CUpdatePayrollCalled* /*called*/) override { m_list.RefreshFormsList(); }

    PayFormsListCtrl& GetFormsList() { return m_list; }

    /// Before a form W-2 is filled in: false when the user went to complete the employees' profiles
    /// instead.
    static bool SoftBlockW2ForMissingMandatoryFields(const PayrollFormInfo* form);

private:
    FormParam OnFormEvent(const FormMessage& message) override;
    PayrollCenterList* GetList() override { return &m_list; }

    void EnableFileButton(bool enable);
    void LaunchFileForms();
    void DisplayActionMessage(MessageId id);

    PayFormsListCtrl m_list;
};
