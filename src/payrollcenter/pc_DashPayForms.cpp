/*
 * Runs the dashboard pane from which payroll tax forms are filed. Show builds the list of forms
 * and picks the texts, links and buttons that suit the company's payroll service. The form
 * selected in the list drives the rest: it decides whether the file button and the remove command
 * are enabled and what LaunchFileForms opens. Filing passes several service and data checks first,
 * and some of them lead the user elsewhere.
 */
#include <tamsel/payrollcenter/CDashPayForms.h>
#include <tamsel/payrollcenter/PayFormAddDlg.h>

#include <velquin/base/Log.h>
#include <velquin/base/Resources.h>
#include <velquin/base/Switches.h>
#include <velquin/company/Users.h>
#include <velquin/forms/ExecuteCommand.h>
#include <velquin/forms/FormMgr.h>
#include <velquin/forms/FormWin.h>
#include <velquin/forms/Messages.h>
#include <velquin/payroll/EmployeeMandatoryFieldHelper.h>
#include <velquin/payroll/PayrollFormProcessor.h>
#include <velquin/payroll/ServiceFeatures.h>

namespace {

constexpr const char* kSource = "pc_DashPayForms";
constexpr Util::LogChannel kLog{kSource, Util::LogLevel::Trace, Util::LogEvent::Diagnostic};
constexpr LayoutId kLayout = 11450;
constexpr FormObjId kLandingLink = 106;
constexpr FormObjId kServiceText = 103;
constexpr FormObjId kAssistedText = 104;
constexpr FormObjId kNoFormsText = 108;
constexpr FormObjId kMoreLink = 109;
constexpr FormObjId kFormsMenu = 102;
constexpr MenuCommandId kAddForm = 201;
constexpr MenuCommandId kRemoveForm = 202;

constexpr std::int16_t kRemoveTexts = 11171;
constexpr MessageId kStateFormsByService = 19610;
constexpr MessageId kNoFormsInService = 19609;
/// The answer of an action message that asks to change the payroll service.
constexpr std::int32_t kModifyPayroll = 3;

constexpr MessageId kMissingProfileInfo = 12100;
constexpr MessageId kGoToEmployeeCentre = 7003;
constexpr MessageId kMaybeLater = 7001;
constexpr MessageId kFileAnyway = 7004;
// These answers follow the order in which the buttons are passed to the message: the first gives
// 0, the second 1.
constexpr std::int32_t kAnsweredGoToEmployeeCentre = 0;
constexpr std::int32_t kAnsweredMaybeLater = 1;

bool IsAssistedOrVerified() {
    return PSTestServiceStatus(PSService::TaxService, PSStatus::Active) ||
           PSTestServiceStatus(PSService::TaxService, PSStatus::Verified);
}

}  // namespace

FormParam CDashPayForms::OnGetOffsets(const FormMessage& /*message*/) {
    const FormParam result = LayOut(kLayout);
    m_list.Initialize(m_hFormMgr);
    return result;
}

// Keeps the file button in step with the selection, then hands the event to the base class in
// every case.
FormParam CDashPayForms::OnFormEvent(const FormMessage& message) {
    if (message.event == FormEvent::ValueChanged && message.id == PayFormsListCtrl::kListObject)
        EnableFileButton(m_list.GetSelectedForm() != nullptr);
    // A zero in message.second disables the button without asking the list for its selection.
    if (message.event == FormEvent::ElementsCountChanged)
        EnableFileButton(message.second != 0 && m_list.GetSelectedForm() != nullptr);
    return DashboardClientPane::OnFormEvent(message);
}

// Does nothing until there is a form, so event handlers may call it at any time.
void CDashPayForms::EnableFileButton(bool enable) {
    if (m_hFormMgr) FormMgrEnableObj(m_hFormMgr, kFileButton, enable);
}

void CDashPayForms::Show() {
    if (!m_hFormMgr) return;
    FormMgrShowObj(m_hFormMgr, PayFormsListCtrl::kListObject);
    m_list.BuildFormsList();
    const auto show = [this](std::initializer_list<FormObjId> ids, bool visible) {
        for (const FormObjId id : ids) FormMgrShowObj(m_hFormMgr, id, visible);
    };
    // The order of these tests matters. A company with an active or verified tax service gets the
    // assisted layout even if its service includes NoTaxForms, and an active accountant skips the
    // NoTaxForms layout and gets the ordinary one.
    if (IsAssistedOrVerified()) {
        show({kServiceText, kNoFormsText}, false);
        show({kAssistedText, kLandingLink, kFileButton, kMoreLink}, true);
    } else if (IsFeatureIncluded(FSFeature::NoTaxForms) && !IsActiveAccountantUser()) {
        show({kServiceText, kAssistedText, kLandingLink}, false);
        show({kNoFormsText, kMoreLink}, true);
    } else {
        show({kAssistedText, kLandingLink, kNoFormsText}, false);
        show({kFileButton}, true);
        // The service text and the link for more appear only where the company cannot already
        // e-file and pay.
        show({kServiceText, kMoreLink}, !IsFeatureIncluded(FSFeature::EFileAndPay));
    }
}

// A double click on the list stands for the file button; elsewhere it stands for nothing.
FormObjId CDashPayForms::OnDoubleClick(FormObjId id) {
    return id == PayFormsListCtrl::kListObject ? kFileButton : 0;
}

void CDashPayForms::OnSetMenuState(SetMenuStateTag* state) {
    if (!Util::Ops::Verify(state != nullptr, "pStateInfo != NULL", kSource)) return;
    if (state->menuId != kFormsMenu) return;
    GlueEnableMenuItem(state->menu, kAddForm);
    GlueEnableMenuItem(state->menu, kRemoveForm, m_list.GetSelectedForm() != nullptr);
}

bool CDashPayForms::OnDoMenuCommand(MenuCommandId command) {
    if (command == kAddForm) {
        PayFormAddDlg(this).DoModal();
        // The dialog's result is not examined, so the list is refreshed even if the user
        // cancelled.
        m_list.RefreshFormsList();
        return true;
    }
    if (command != kRemoveForm) return false;
    // Without a selected form nothing is removed, but the command still counts as handled. The
    // form's number and name go into the question, and it is deleted only after the user confirms.
    if (const PayrollFormInfo* form = m_list.GetSelectedForm()) {
        const Util::TString title = Util::LoadText(GetVelPInstance(), {kRemoveTexts, 1});
        const Util::TString question = FillParameters(Util::LoadText(GetVelPInstance(), {kRemoveTexts, 2}),
                                                      {form->GetFormNbr(), form->GetFormName()});
        if (VelConfirmMsgO(kSource, title, question)) m_list.DeleteFormA();
    }
    return true;
}

FormClickReturnType CDashPayForms::OnObjClick(FormObjId id, FormParam /*first*/, FormParam /*second*/,
                                              std::int16_t* /*extra*/) {
    if (id == kLandingLink)
        ExecuteCommand(CCommandAndArgs("velw:PayrollOnlineOfflineLanding?Action=TaxForms"));
    if (id == kFileButton) LaunchFileForms();
    return FormClickReturnType::Default;
}

// Opens the form processor on the selected form once every check has passed. The order decides
// which message the user sees, so a new check should be placed with care.
void CDashPayForms::LaunchFileForms() {
    // The overflow check is skipped for companies whose service includes the tax service.
    if (!IsFeatureIncluded(FSFeature::TaxService)) CheckForPayrollOverflowError();
    const PayrollFormInfo* form = m_list.GetSelectedForm();
    if (!Util::Ops::Verify(form != nullptr, "pForm", kSource)) return;
    const bool isAccountant = IsActiveAccountantUser();
    // A service limited to federal forms turns away state forms only. If it also includes
    // NoTaxForms, a state form gets message 19610 and a federal one 19609. Active accountants pass
    // both tests.
    if (IsFeatureIncluded(FSFeature::FederalFormsOnly) && form->GetFormState() != StateType::Federal &&
        !isAccountant)
        return DisplayActionMessage(kStateFormsByService);
    if (IsFeatureIncluded(FSFeature::NoTaxForms) && !isAccountant)
        return DisplayActionMessage(kNoFormsInService);
    if (!CanOpenProcessForms()) return;
    // Only this one form is checked for missing employee data; for other ids the && skips the
    // call.
    if (form->GetFormId() == "W2INTRV1" && !SoftBlockW2ForMissingMandatoryFields(form)) return;
    PayrollFormProcessor processor;
    // The start form is set before ProcessForms because that call does the work. The second
    // argument is chosen by the same federal test as above.
    processor.SetStartForm(*form);
    using Select = PayrollFormProcessor::SelectType;
    processor.ProcessForms(form->GetFormState() != StateType::Federal ? Select::State : Select::Federal);
}

void CDashPayForms::DisplayActionMessage(MessageId id) {
    // Only the answer 3 opens the page for changing the service; other answers just end the filing
    // attempt.
    if (VelActionMessageO(kSource, GetVelWinInstance(), id) == kModifyPayroll)
        ExecuteCommand(CCommandAndArgs("velw:PayrollOnlineOfflineLanding?Action=ModifyPayroll"));
}

// Returns whether filing may go on. It is false for a null form and when the user chooses the
// Employee Center; with nothing missing, or after other answers, it is true.
bool CDashPayForms::SoftBlockW2ForMissingMandatoryFields(const PayrollFormInfo* form) {
    if (!Util::Ops::Verify(form != nullptr, "pForm", kSource)) return false;
    const EmployeeMandatoryFieldHelper* helper = EmployeeMandatoryFieldHelper::GetInstance();
    // The helper may be null, which counts as nothing missing. The scan over all employees stands
    // last, so it runs only for an eligible company with the feature switched on.
    const bool missing = helper && helper->IsCompanyEligibleForEmployeeRequiredInfo() &&
                         KillSwitchHelper::IsFeatureEnabled("CleanData", "EnableEmployeeRequiredInfoW2") &&
                         helper->AnyRequiredFieldMissingForAnyEmployee();
    if (!missing) return true;
    Util::Log(kLog)(
        "SoftBlockW2ForMissingMandatoryFields: Displaying warning message for W2 for "
        "AnyRequiredFieldMissingForAnyEmployee");
    const std::int32_t answer = MessageContextContainer(kSource).VELMSG_MessageOHTML(
        GetVelWinInstance(), kMissingProfileInfo, "Update employee profile info",
        {kGoToEmployeeCentre, kMaybeLater, kFileAnyway});
    if (answer == kAnsweredGoToEmployeeCentre) {
        Util::Log(kLog)(
            "SoftBlockW2ForMissingMandatoryFields: Opening Employee Center to update missing "
            "required info");
        ExecuteCommand(CCommandAndArgs("velw:employee_domain?context=EmpListEmpTxn"));
        // The helper cannot be null from here on, since missing is true only with a helper.
        helper->TrackEmployeeRequiredInfo("W2FILING_GOTOEMPCENTER", "PAYROLL_CENTER");
        return false;
    }
    if (answer == kAnsweredMaybeLater)
        helper->TrackEmployeeRequiredInfo("W2FILING_MAYBELATER", "PAYROLL_CENTER");
    return true;
}
