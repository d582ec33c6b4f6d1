#pragma once

#include <tamsel/export.h>

#include <velquin/forms/FormEvent.h>
#include <velquin/payroll/PayrollForms.h>

#include <vector>

class CDashPayForms;

/// Offers the forms of a state that the user's list lacks, and adds the one chosen.
class TAMSEL_API PayFormAddDlg {
public:
    explicit PayFormAddDlg(CDashPayForms* owner);

    void DoModal();
    void UpdateFormList(StateType state);
    void RefreshView();

    static FormParam PayFormAddDlgProc(FormWinTag* window, FormEvent event, FormObjTag* object, FormObjId id,
                                       FormParam first, FormParam second);

private:
    std::int32_t m_selectedRow = -1;
    std::int32_t m_state = 0;
    std::vector<PayrollFormInfo> m_forms;
    FormMgrTag* m_hFormMgr = nullptr;
    CDashPayForms* m_owner;
};
