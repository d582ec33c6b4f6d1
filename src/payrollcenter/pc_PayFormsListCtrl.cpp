#include <tamsel/payrollcenter/CDashPayForms.h>
#include <tamsel/payrollcenter/PayFormsListCtrl.h>

#include <velquin/base/Resources.h>
#include <velquin/base/Strings.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/DQEWrapper.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/company/Users.h>
#include <velquin/forms/FormMgr.h>
#include <velquin/forms/SubForm.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace {

constexpr const char* kSource = "pc_PayFormsListCtrl";
constexpr LayoutId kColumnsResource = 11463;
constexpr std::int16_t kStateNames = 11170;
constexpr FormObjId kFileButton = 107;

Util::TString FrequencyText(PayrollFormFileFrequency frequency) {
    static const std::map<PayrollFormFileFrequency, Util::TString> kTexts = {
        {PayrollFormFileFrequency::Any, "Any"},
        {PayrollFormFileFrequency::Annually, "Annually"},
        {PayrollFormFileFrequency::Quarterly, "Quarterly"},
        {PayrollFormFileFrequency::Monthly, "Monthly"},
        {PayrollFormFileFrequency::Daily, "Daily"},
    };
    const auto found = kTexts.find(frequency);
    return found == kTexts.end() ? Util::TString() : found->second;
}

bool IsValidState(StateType state) {
    return static_cast<int>(state) >= 0 && static_cast<int>(state) < kStateCount;
}

}  // namespace

PayFormsListCtrl::PayFormsListCtrl()
    : RowList({kListObject, kColumnsResource, kSource}), m_userId(GetCurrentUser().GetUserID()) {}

FormParam PayFormsListCtrl::ForwardFormsListMessage(FormMgrTag* form, FormEvent event, FormObjTag* object,
                                                    FormObjId id, FormParam first, FormParam second) {
    auto* pane =
        dynamic_cast<CDashPayForms*>(static_cast<DashboardClientPane*>(SubFormGetRefConFromFormMgr(form)));
    return pane ? pane->GetFormsList().HandleFormMessage({form, event, object, id, first, second}) : 0;
}

const PayFormsListCtrl::Columns& PayFormsListCtrl::GetColumns() const {
    static const Columns kColumns = {
        {.text = &PayrollFormInfo::GetFullFormDisplayName,
         // As the forms are named, capitals first.
         .order =
             [](const PayrollFormInfo& left, const PayrollFormInfo& right) {
                 return std::strcmp(left.GetFullFormDisplayName().c_str(),
                                    right.GetFullFormDisplayName().c_str()) < 0;
             }},
        {.text =
             [](const PayrollFormInfo& form) {
                 return Util::LoadText(GetVelPInstance(),
                                       {kStateNames, static_cast<std::int16_t>(form.GetFormState())});
             },
         .order = SmallestFirst(&PayrollFormInfo::GetFormState)},
        {.text = [](const PayrollFormInfo& form) { return FrequencyText(form.GetFileFrequency()); },
         .order = SmallestFirst(&PayrollFormInfo::GetFileFrequency)},
    };
    return kColumns;
}

void PayFormsListCtrl::Initialize(FormMgrTag* form) {
    PayrollCenterList::Initialize(form);
    BuildFormsList();
    SelectRow(0);
    if (m_hFormMgr) FormMgrEnableObj(m_hFormMgr, kFileButton, GetSelRow() >= 0);
}

void PayFormsListCtrl::BuildFormsList() {
    bool changed = false;
    for (const CCPayItem& item : EdListViewIter<CCPayItem>(EdListView::All, HideType::IncludeHidden)) {
        if (!item.IsValid() || !item.IsTax() || !IsValidState(item.GetState())) continue;
        const auto state = static_cast<std::size_t>(item.GetState());
        changed |= !m_stateFlags.test(state);
        m_stateFlags.set(state);
    }
    if (!changed || !PayrollFormList::Init()) return;

    std::vector<PayrollFormInfo> rows;
    for (int state = 0; state < kStateCount; ++state) {
        const PayrollFormList* forms = PayrollFormList::GetFormListByState(static_cast<StateType>(state));
        if (!Util::Ops::Verify(forms != nullptr, "pList", kSource)) break;
        for (int index = 0; index < forms->GetNumForms(); ++index) {
            const PayrollFormInfo& form = *forms->GetFormInfo(index);
            if (!CanAddForm(form)) continue;
            UpdateDB(form, PayrollCenterFormsTable::Show);
            rows.push_back(form);
        }
    }
    PayrollFormList::DeleteFormsList();
    SetRows(std::move(rows));
}

void PayFormsListCtrl::RefreshFormsList() {
    m_stateFlags.reset();
    BuildFormsList();
}

bool PayFormsListCtrl::CanAddForm(const PayrollFormInfo& form) const {
    DQEWrapper query;
    query.SetTrans(DQE::Table::UserForms);
    query.SetSelect(DQE::UserForm::kIsShown);
    query.SetStatement(DQE::UserForm::kUser, DQE::SelectOp::Equal, std::int64_t{m_userId});
    query.SetStatement(DQE::UserForm::kForm, DQE::SelectOp::Equal, form.GetFormId());
    const bool queried = query.DoQuery().Succeeded();
    Util::Ops::Verify(queried, "dqe.DoQuery().Succeeded()", kSource);
    if (queried && query.First())
        return query.First()->GetInt(0) == static_cast<std::int32_t>(PayrollCenterFormsTable::Show);
    const StateType state = form.GetFormState();
    return IsValidState(state) && m_stateFlags.test(static_cast<std::size_t>(state));
}

void PayFormsListCtrl::UpdateDB(const PayrollFormInfo& form, PayrollCenterFormsTable flag) const {
    DMFormsUser::IDBFormsUser record;
    record.SetUserId(m_userId);
    record.SetFormIdent(form.GetFormId().c_str());
    record.SetShowForm(flag == PayrollCenterFormsTable::Show);
    // One of the two finds the user's choice, or the lack of one.
    if (record.Update().Failed()) record.Add();
}

void PayFormsListCtrl::AddForm(const PayrollFormInfo& form) {
    UpdateDB(form, PayrollCenterFormsTable::Show);
    m_rows.push_back(form);
}

void PayFormsListCtrl::DeleteFormA() {
    const std::int32_t index = GetSelRow();
    if (!Util::Ops::Verify(index >= 0 && index < static_cast<std::int32_t>(m_rows.size()), "index >= 0",
                           kSource))
        return;
    const PayrollFormInfo selected = m_rows[index];
    const auto found = std::ranges::find(m_rows, selected.GetFormId(), &PayrollFormInfo::GetFormId);
    DeleteFormA(static_cast<std::size_t>(found - m_rows.begin()), selected);
}

void PayFormsListCtrl::DeleteFormA(std::size_t position, const PayrollFormInfo& form) {
    UpdateDB(form, PayrollCenterFormsTable::Hide);
    if (!Util::Ops::Verify(position < m_rows.size(), "it != m_payFormsList.end()", kSource)) return;
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(position));
    ShowRows();
}
