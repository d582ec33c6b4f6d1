#include <tamsel/payrollcenter/CDashPayForms.h>
#include <tamsel/payrollcenter/PayFormAddDlg.h>

#include <velquin/forms/FormMgr.h>
#include <velquin/forms/FormWin.h>

namespace {

constexpr const char* kSource = "pc_PayFormAddDlg";
constexpr LayoutId kAddFormDialog = 11464;
constexpr FormObjId kStateChoice = 30901;
constexpr FormObjId kOfferedForms = 30902;
constexpr FormObjId kNoStateFormsHint = 101;
constexpr FormObjId kNoFederalFormsHint = 102;

}  // namespace

PayFormAddDlg::PayFormAddDlg(CDashPayForms* owner) : m_owner(owner) { UpdateFormList(StateType::Federal); }

void PayFormAddDlg::UpdateFormList(StateType state) {
    m_forms.clear();
    m_selectedRow = -1;
    PayrollFormList::DeleteFormsList();
    if (PayrollFormList::Init()) {
        const PayrollFormList* forms = PayrollFormList::GetFormListByState(state);
        if (Util::Ops::Verify(forms != nullptr, "pList", kSource))
            for (int index = 0; index < forms->GetNumForms(); ++index)
                if (!m_owner->GetFormsList().CanAddForm(*forms->GetFormInfo(index)))
                    m_forms.push_back(*forms->GetFormInfo(index));
        PayrollFormList::DeleteFormsList();
    }
    if (m_hFormMgr) FormMgrRefreshObj(m_hFormMgr, kOfferedForms);
}

void PayFormAddDlg::RefreshView() {
    if (!Util::Ops::Verify(m_hFormMgr != nullptr, "m_hFormMgr != nullptr", kSource)) return;
    const bool noneOffered = m_forms.empty();
    FormMgrShowObj(m_hFormMgr, kNoStateFormsHint, noneOffered && m_state != 0);
    FormMgrShowObj(m_hFormMgr, kNoFederalFormsHint, noneOffered && m_state == 0);
    FormMgrEnableObj(m_hFormMgr, kOkButton, m_selectedRow >= 0);
}

FormParam PayFormAddDlg::PayFormAddDlgProc(FormWinTag* window, FormEvent event, FormObjTag* /*object*/,
                                           FormObjId id, FormParam first, FormParam /*second*/) {
    auto* dialog = static_cast<PayFormAddDlg*>(FormWinGetRefCon(window));
    if (!dialog) return 0;
    switch (event) {
        case FormEvent::Opened:
            dialog->m_hFormMgr = FormWinGetFormMgr(window);
            dialog->RefreshView();
            return 0;
        case FormEvent::GetItemCount:
            return id == kOfferedForms ? static_cast<FormParam>(dialog->m_forms.size()) : 0;
        case FormEvent::GetItemText: {
            const auto* request = FromFormParam<ListItemRequest>(first);
            if (id == kOfferedForms && request && request->index >= 0 &&
                request->index < static_cast<std::int32_t>(dialog->m_forms.size()))
                Bucket_AppendObject(request->bucket,
                                    dialog->m_forms[request->index].GetFullFormDisplayName());
            return 0;
        }
        case FormEvent::ValueChanged:
            if (id == kStateChoice) dialog->UpdateFormList(static_cast<StateType>(dialog->m_state));
            if (id == kStateChoice || id == kOfferedForms) dialog->RefreshView();
            return 0;
        default: return 0;
    }
}

void PayFormAddDlg::DoModal() {
    FormWinOptions options{.refCon = this};
    options.layout.bindings = {{kStateChoice, &m_state}, {kOfferedForms, &m_selectedRow}};
    const FormObjId closedBy = FormWinCreate(GetVelPInstance(), kAddFormDialog, PayFormAddDlgProc, options);
    if (closedBy == kOkButton && m_selectedRow >= 0 &&
        m_selectedRow < static_cast<std::int32_t>(m_forms.size()))
        m_owner->GetFormsList().AddForm(m_forms[m_selectedRow]);
}
