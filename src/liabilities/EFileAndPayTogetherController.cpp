/*
 * Decides whether a payment and its tax form can be sent together electronically, and starts the
 * form processor if so. LaunchWorkflow goes on only when PreValidate succeeds, and that runs three
 * checks in order: payment and form must use the same way of sending, a bank account must be set
 * up for e-payment, and the user must confirm. The first check that stops the launch ends the
 * sequence, so later messages do not appear. The checks work on m_payment, and m_several picks the
 * wording of the question.
 */
#include "frame/ModuleLists.h"
#include "liabilities/LiabilityFacts.h"

#include <tamsel/fileandpay/AgencyAdapters.h>
#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FormAdapters.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>
#include <tamsel/frame/VelPLock.h>
#include <tamsel/liabilities/AskForBankAccountUI.h>
#include <tamsel/liabilities/EFileAndPayTogetherController.h>

#include <velquin/base/Resources.h>
#include <velquin/base/Strings.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/forms/FormWin.h>
#include <velquin/forms/Messages.h>
#include <velquin/payroll/BusinessObjects.h>
#include <velquin/payroll/PayrollFormProcessor.h>

#include <algorithm>

namespace {

constexpr const char* kSource = "efileandpaytogethercontroller";
constexpr MessageId kConfirmLaunch = 15222;
constexpr MessageId kPaidButNotFiled = 15223;
constexpr MessageId kFiledButNotPaid = 15224;
constexpr Util::TextId kNoEPaymentAccount{10200, 493};
constexpr std::int16_t kQuestions = 4700;
constexpr Util::TextId kConfirmOne{kQuestions, 215};
constexpr Util::TextId kConfirmSeveral{kQuestions, 216};
constexpr std::int32_t kContinueButton = 1;
/// The room that the host's message keeps for the question.
constexpr std::size_t kLongestQuestion = 1024;

}  // namespace

// Loads the collection of form templates on each call and looks for one with this id whose submit
// method is e-file. If the collection cannot be read the answer is false, so the form counts as
// not filed electronically.
bool IsFormFiledElectronically(const Util::TString& formTemplateId) {
    constexpr const char* kEFileSubmitMethod = "EFE-EFILE";
    std::vector<VelPayrollTaxFormTemplate> forms;
    if (FAILED(VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject().GetCollection(forms)))
        return false;
    // Both ids must match on the same template: one that has the form id with another submit
    // method does not count.
    return std::ranges::any_of(forms, [&](const VelPayrollTaxFormTemplate& form) {
        return Util::EqualIgnoringCase(form.GetFormTemplateRulesId(), formTemplateId) &&
               Util::EqualIgnoringCase(form.GetSubmitMethodRulesId(), kEFileSubmitMethod);
    });
}

void EFileAndPayTogetherController::LaunchWorkflow() {
    if (FAILED(PreValidate())) return;
    PayrollFormProcessor().LaunchEFPTForms(m_payment);
}

HRESULT EFileAndPayTogetherController::PreValidate() {
    // The sense is reversed here: BlockingUpgrader succeeds when it has found a reason to stop.
    if (SUCCEEDED(BlockingUpgrader())) return E_FAIL;
    if (FAILED(CheckForValidBankAccount())) return E_FAIL;
    if (FAILED(ConfirmWorkflowLaunchMessage())) return E_FAIL;
    return S_OK;
}

// Returns S_OK when the launch is blocked and E_FAIL when nothing stands in the way. It blocks
// when exactly one of payment and form is electronic, after telling the user which one. Both
// electronic or neither lets the launch go on.
HRESULT EFileAndPayTogetherController::BlockingUpgrader() {
    const bool isEPayment = m_payment->IsEPayment();
    const bool isEFiled = IsFormFiledElectronically(m_payment->GetFormSubmittedWith());
    if (isEPayment && !isEFiled) {
        VelActionMessageO(kSource, GetVelWinInstance(), kPaidButNotFiled);
        return S_OK;
    }
    if (!isEPayment && isEFiled) {
        VelActionMessageO(kSource, GetVelWinInstance(), kFiledButNotPaid);
        return S_OK;
    }
    return E_FAIL;
}

// Only ever raises the two flags, so the caller must pass them in as false. A bank account that
// lacks e-payment details raises the first flag alone.
void EFileAndPayTogetherController::CheckForValidBankAccountConditions(bool& hasBankAccount,
                                                                       bool& hasEPaymentAccount) {
    const EdListViewIter<CAccnt> accounts(GetAccountListOfModule(), EdListView::BankAccounts,
                                          HideType::SkipHidden);
    for (const CAccnt& account : accounts) {
        // The iterator is asked to skip hidden accounts already. This test also drops deleted and
        // invalid ones and those whose type is not a bank account.
        if (account.GetDeleted() || account.GetIsHidden() || account.IsNotValid() ||
            !DoAccntTypesMatch(account.GetType(), AccountType::Bank))
            continue;
        hasBankAccount = true;
        // E-payment needs an account number, a routing number and a bank account type, all on the
        // same account.
        if (!account.GetBankNum().IsEmpty() && !account.GetRoutingNumber().IsEmpty() &&
            account.GetPayrollEFPBankAccountType() != EFPBankAccountType::None) {
            hasEPaymentAccount = true;
            // One such account settles both questions, so the rest of the list need not be read.
            return;
        }
    }
}

HRESULT EFileAndPayTogetherController::CheckForValidBankAccount() {
    bool hasBankAccount = false;
    bool hasEPaymentAccount = false;
    CheckForValidBankAccountConditions(hasBankAccount, hasEPaymentAccount);
    // A prompt that is refused or cancelled ends the check here, without the warning below.
    if (!hasBankAccount) RETURN_IF_FAILED(PromptForBankAccount());
    if (hasEPaymentAccount) return S_OK;
    // Reached when no account has complete e-payment details. The user is told before the launch
    // is stopped.
    WarnMsgO(kSource, GetVelPInstance(), kNoEPaymentAccount);
    return E_FAIL;
}

HRESULT EFileAndPayTogetherController::PromptForBankAccount() {
    // The lock object is local, so it lasts until the picker has closed and this method returns.
    VelPLock lock;
    // The user is told by the lock itself when it cannot be had, so no further message follows.
    if (!lock.LockFeature(nullptr, /*showMessage=*/true)) return E_FAIL;
    AskForBankAccountUI picker;
    // Any result other than the OK button counts as a refusal.
    return picker.DoModal() == kOkButton ? S_OK : E_FAIL;
}

// Follows the ids from one rules object to the next: the payment template names its form template
// and its agency. The payment therefore has to be fetched before the other two.
HRESULT EFileAndPayTogetherController::ConfirmWorkflowLaunchMessage() {
    FileAndPayComFacade& facade = FileAndPayComFacade::GetInstance();
    IRulesPaymentTemplate2Adapter payment;
    facade.PaymentRulesInfo3AdapterInstance()->GetPaymentTemplate2(
        m_payment->GetPaymentTemplate().GetRulesPaymentTemplateID(), payment);
    IRulesFormTemplate2Adapter form;
    facade.FormRulesInfo2AdapterInstance()->GetFormTemplate2ByFormTemplateID(payment.GetFormSubmittedWith(),
                                                                             form);
    IAgencyAdapter agency;
    facade.PaymentRulesInfo3AdapterInstance()->GetAgency(payment.GetAgencyID(), agency);

    const Util::TString description = payment.GetDescription();
    // The arguments follow the order of the placeholders in each text: payment, agency, form,
    // payment for several, but agency, form, payment for one. A change to either resource text has
    // to be matched here.
    const Util::TString text =
        m_several ? Util::FormatString(Util::LoadText(GetVelWinInstance(), kConfirmSeveral).c_str(),
                                       description.c_str(), agency.GetName().c_str(),
                                       form.GetDescription().c_str(), description.c_str())
                  : Util::FormatString(Util::LoadText(GetVelWinInstance(), kConfirmOne).c_str(),
                                       agency.GetName().c_str(), form.GetDescription().c_str(),
                                       description.c_str());
    // A longer question is cut, not refused: 1100 characters lose their last 76. A shorter one is
    // kept whole.
    const ActMsgText message{Util::TString(text.View().substr(0, kLongestQuestion))};
    // Only the continue button lets the launch go on.
    return VelActionMessageO(kSource, GetVelWinInstance(), kConfirmLaunch, &message) == kContinueButton
               ? S_OK
               : E_FAIL;
}
