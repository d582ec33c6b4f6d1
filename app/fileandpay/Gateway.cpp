#include "app/fileandpay/Gateway.h"

#include "app/Console.h"
#include "app/Errors.h"
#include "app/WholeNumber.h"
#include "app/fileandpay/GatewayRequests.h"

#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FormAdapters.h>
#include <tamsel/fileandpay/gateway/ProcessorAdapters.h>
#include <tamsel/liabilities/EFPStatusStringMap.h>
#include <tamsel/liabilities/PreviewLiabilityDataSource.h>
#include <tamsel/liabilities/UpcomingPayment.h>

#include <standin/company/CompanyFile.h>
#include <standin/company/EFileHistory.h>
#include <standin/company/Preferences.h>
#include <standin/company/Transactions.h>
#include <standin/component/Gateway.h>
#include <standin/forms/Commands.h>
#include <standin/payroll/PayrollFormProcessor.h>
#include <standin/payroll/TaxForms.h>
#include <velquin/base/Strings.h>
#include <velquin/company/CLiabilityCheck.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/forms/TransactionForm.h>
#include <velquin/payroll/BusinessObjects.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velhost {
using namespace gateway;

namespace {

constexpr const char* kSyncCommand = "velw:fileandpay_sync";

std::optional<TransPtrType> CheckOf(const Util::TString& transactionId) {
    const std::optional<TransPtrType> check = WholeNumber<TransPtrType>(transactionId.View());
    return check == TransPtrType{0} ? std::nullopt : check;
}

standin::EFileEvent EventOf(IEFPTransactionResponseAdapter& response) {
    standin::EFileEvent event{.date = response.GetSubmissionDate(),
                              .status = response.GetStatusCode(),
                              .reference = response.GetTransactionId(),
                              .message = response.GetMessage()};
    IEFPTransactionAckListAdapter acks = response.GetAcks();
    IEFPTransactionAckAdapter ack;
    if (acks.GetCount() > 0 && SUCCEEDED(acks.Item(0, ack)))
        event.agencyAckNumber = ack.GetConfirmationNumber();
    IEFPTransactionErrorListAdapter errors = response.GetErrors();
    for (std::int32_t index = 0; index < errors.GetCount(); ++index) {
        IEFPTransactionErrorAdapter error;
        if (FAILED(errors.Item(index, error))) continue;
        event.message += " " + error.GetProblemDescription() + " " + error.GetSolutionDescription();
    }
    return event;
}

bool SameAnswer(const standin::EFileEvent& left, const standin::EFileEvent& right) {
    return left.status == right.status && left.reference == right.reference &&
           left.agencyAckNumber == right.agencyAckNumber && left.message == right.message;
}

/// Keeps the answer on its check, unless the check holds it as its latest already.
void Keep(TransPtrType check, const standin::EFileEvent& event) {
    const std::vector<standin::EFileEvent> history = standin::EFileHistoryOf(check);
    if (!history.empty() && SameAnswer(history.back(), event)) return;
    Require(standin::AddEFileEvent(check, event));
}

/// The company's template of the form that the rules call `formTemplateId`; 0 when it has none.
RecordNumber FormTemplateOf(const Util::TString& formTemplateId) {
    std::vector<VelPayrollTaxFormTemplate> forms;
    VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject().GetCollection(forms);
    for (const VelPayrollTaxFormTemplate& form : forms)
        if (Util::EqualIgnoringCase(form.GetFormTemplateRulesId(), formTemplateId)) return form.GetID();
    return 0;
}

/// The form that went with the check, as it is listed among the filed forms before the service's word on it.
VelPayrollTaxForm::Fields FormFiledWith(const CLiabilityCheck& check, const Util::TString& confirmation,
                                        DateType32 filedOn) {
    const Util::TString formTemplateId = FormSentWith(check.GetPaymentTemplate());
    IRulesFormTemplateAdapter rulesForm;
    if (IFormRulesInfoAdapter* rules = FileAndPayComFacade::GetInstance().FormRulesInfoAdapterInstance())
        rules->GetFormTemplateByFormTemplateID(formTemplateId, rulesForm);
    return {.name = rulesForm.GetName() + ": " + rulesForm.GetDescription(),
            .agency = rulesForm.GetAgencyID(),
            .periodEnd = check.GetAccrualEndDate(),
            .filedOn = filedOn,
            .formTemplate = FormTemplateOf(formTemplateId),
            .periodBegin = check.GetAccrualBeginDate(),
            .confirmationCode = confirmation};
}

/// Keeps the service's answer about the form that went with the check, under the service's name for the
/// filing: the first answer lists the form among those filed, and a later one brings its status up to date.
void KeepFiling(const CLiabilityCheck& check, std::int64_t filingId, const standin::EFileEvent& event) {
    const Util::TString confirmation = Util::FormatString("%lld", static_cast<long long>(filingId));
    std::vector<VelPayrollTaxForm> forms;
    if (FAILED(VelBusinessObjectFactory::GetVelPayrollTaxFormBusinessObject().GetCollection(forms)))
        throw Failure("the filed tax forms cannot be read");
    const auto filed = std::ranges::find(forms, confirmation, &VelPayrollTaxForm::GetConfirmationCode);
    VelPayrollTaxForm::Fields form =
        filed != forms.end() ? filed->GetFields() : FormFiledWith(check, confirmation, event.date);
    form.status = event.status;
    form.agencyAckNumber = event.agencyAckNumber;
    form.message = event.message;
    Require(standin::SaveTaxForm(form));
}

/// Keeps the answer on its check, and on the form that went with it when there was one, and gives it.
standin::EFileEvent KeepAnswer(TransPtrType id, const CLiabilityCheck& check,
                               IEFPTransactionResponseAdapter& response) {
    const standin::EFileEvent event = EventOf(response);
    Keep(id, event);
    if (response.GetFilingId() != 0) KeepFiling(check, response.GetFilingId(), event);
    return event;
}

void Print(const CLiabilityCheck& check, const standin::EFileEvent& event) {
    LiabilityPayment::EFPStatusStringMap texts;
    Util::TString line = "E-payment of " + Money2Str(BalNegate(check.GetAmount())) + " to " +
                         check.GetPayee().GetName() + ": " + texts.GetStatusString(event.status) + " (" +
                         texts.GetDetailedStatusString(event.status) + ")";
    if (!event.agencyAckNumber.IsEmpty()) line += ", acknowledgement " + event.agencyAckNumber;
    if (LiabilityPayment::EFPStatusStringMap::IsRejectedStatus(event.status)) line += ". " + event.message;
    PrintMessage(OneLineForConsole(line.View()));
}

/// Says why an e-payment is not paid, and answers false.
bool Unpaid(const CLiabilityCheck& check, const std::string& why) {
    PrintMessage(OneLineForConsole("Error: the e-payment of " +
                                   std::string(Money2Str(BalNegate(check.GetAmount())).View()) + " to " +
                                   std::string(check.GetPayee().GetName().View()) + " " + why));
    return false;
}

/// Whether the service's latest word on the check leaves it paid, or on its way; says so when it does not.
bool IsPaidBy(const CLiabilityCheck& check, const standin::EFileEvent& answer) {
    if (!LiabilityPayment::EFPStatusStringMap::IsRejectedStatus(answer.status)) return true;
    std::string reason(answer.message.View());
    if (!reason.ends_with('.')) reason += '.';
    return Unpaid(check,
                  "was rejected: " + reason +
                      " Its check is recorded with this answer and does not go out again; until the check is "
                      "voided in the company file, the liabilities count it as paid.");
}

/// Sends the check, with its form when it goes with one, keeps the answer and prints it. The caller holds the
/// check. One that the service has answered is not sent again. One that an earlier run marked as sent, but
/// whose answer it never kept, goes again only `onceAnswersAreKept`: when the caller has kept every answer
/// that the service gave since it holds the check. Throws Failure when the check could not be sent.
bool Submit(TransPtrType id, bool onceAnswersAreKept) {
    std::unique_ptr<CLiabilityCheck> check;
    if (FAILED(CLiabilityCheck::Create(id, &check)) || !check->IsEPayment()) return true;
    if (const std::vector<standin::EFileEvent> history = standin::EFileHistoryOf(id); !history.empty()) {
        Print(*check, history.back());
        return IsPaidBy(*check, history.back());
    }
    bool marked = false;
    Require(standin::MarkEPaymentSent(id, marked));
    if (!marked && !onceAnswersAreKept)
        return Unpaid(*check, std::string("is recorded, but the run that sent it stopped before it kept the "
                                          "service's answer; ") +
                                  kSyncCommand +
                                  " gets that answer, or sends the e-payment if there is none.");

    const Util::TString formTemplateId = FormSentWith(check->GetPaymentTemplate());
    IEFPTransactionProcessorAdapter processor;
    IEFPPaymentAdapter payment = PaymentOf(processor, id, *check);
    IEFPTransactionResponseAdapter response;
    HRESULT result = S_OK;
    if (formTemplateId.IsEmpty()) {
        result = processor.SubmitPayment(CredentialsFromSettings(processor), payment, response);
    } else {
        const FormBytes form = FormOf(processor, formTemplateId, *check);
        IEFPFilingAdapter filing = FilingOf(processor, payment, formTemplateId, form.array.get());
        IEFPPaymentAndFilingAdapter together;
        together.SetPayment(payment);
        together.SetFiling(filing);
        result = processor.SubmitPaymentAndFiling(CredentialsFromSettings(processor), together.GetPayment(),
                                                  together.GetFiling(), response);
        filing.SetForm(nullptr);
    }
    if (FAILED(result))
        throw Failure("the e-payment to " + std::string(check->GetPayee().GetName().c_str()) +
                      " is recorded but could not be sent to the file-and-pay service; " + kSyncCommand +
                      " sends it");
    const standin::EFileEvent event = KeepAnswer(id, *check, response);
    Print(*check, event);
    return IsPaidBy(*check, event);
}

/// What this process has been told of each check that it sent, so that it is told once.
std::map<TransPtrType, bool>& PaidHere() {
    static std::map<TransPtrType, bool> paid;
    return paid;
}

bool CanPayElectronically(const CAccnt& account) {
    return account.IsValid() && !account.GetBankNum().IsEmpty() && !account.GetRoutingNumber().IsEmpty() &&
           account.GetPayrollEFPBankAccountType() != EFPBankAccountType::None;
}

/// The account that the company pays its liabilities from, when it can pay electronically; else the first
/// bank account that can.
CAccnt EPaymentAccount() {
    CAccnt preferred(standin::ReadPreferences().payLiabilityAccount);
    if (CanPayElectronically(preferred)) return preferred;
    for (const CAccnt& account : EdListViewIter<CAccnt>(EdListView::BankAccounts, HideType::SkipHidden))
        if (CanPayElectronically(account)) return account;
    return {};
}

/// The host's workflow for a payment that goes with its form: the user records its check on the host's
/// form, and the check and the form then go out together.
void PayWithForm(UpcomingPayment* payment) {
    const CAccnt account = EPaymentAccount();
    if (!payment || !account.IsValid()) return;
    const ChecksRecordedHere recorded;
    {
        PreviewLiabilityDataSource source(nullptr, {payment}, account);
        EditTrans(TVIEW_LIABCHECK, source);
    }
    for (const TransPtrType check : recorded.Checks()) SendEPayment(check);
}

/// A token that cannot be read asks for every answer again.
std::int64_t TokenOf(const Util::TString& text) { return WholeNumber<std::int64_t>(text.View()).value_or(0); }

/// The liability payments of the company file, by record number.
std::set<TransPtrType> RecordedLiabilityPayments() {
    TCritType criteria;
    criteria.SetView(kLiabilityPaymentViews);
    criteria.detail = TCritType::Detail::Essentials;
    std::set<TransPtrType> payments;
    Require(standin::ForEachLine(
        criteria, [&payments](const TargType& line) { payments.insert(line.GetTransRecNum()); }));
    return payments;
}

/// Each recorded e-payment without an answer that no other process holds, held.
std::vector<std::pair<TransPtrType, CLockBase>> HoldUnanswered() {
    std::vector<std::pair<TransPtrType, CLockBase>> held;
    for (const TransPtrType id : RecordedLiabilityPayments()) {
        std::unique_ptr<CLiabilityCheck> check;
        if (FAILED(CLiabilityCheck::Create(id, &check)) || !check->IsEPayment()) continue;
        if (!standin::EFileHistoryOf(id).empty()) continue;
        if (CLockBase hold = standin::TryHoldEPayment(id); hold.IsLocked())
            held.emplace_back(id, std::move(hold));
    }
    return held;
}

}  // namespace

ChecksRecordedHere::ChecksRecordedHere() : m_before(RecordedLiabilityPayments()) {}

void ChecksRecordedHere::OnNotify(const CNotifyDataTransChanged* change) {
    // Only this process's changes are announced here; a check that was there before has changed, not come.
    if (change->code == CNotifyDataTransChanged::Code::Done &&
        kLiabilityPaymentViews.Overlaps(TViewBitset{change->viewType}) &&
        !m_before.contains(change->transactionId))
        m_recorded.insert(change->transactionId);
}

bool SendEPayment(TransPtrType check) {
    if (const auto told = PaidHere().find(check); told != PaidHere().end()) return told->second;
    bool paid = false;
    try {
        const CLockBase hold = standin::HoldEPayment(check);
        paid = Submit(check, false);
    } catch (const Failure& failure) {
        PrintMessage(std::string("Error: ") + failure.what());
    }
    PaidHere()[check] = paid;
    return paid;
}

int SynchronizeAnswers() {
    // Held before the service is asked, so that an e-payment that another run sent before has its answer
    // among those that come now, and none sends it meanwhile.
    const std::vector<std::pair<TransPtrType, CLockBase>> unanswered = HoldUnanswered();
    IEFPTransactionProcessorAdapter processor;
    IEFPTransactionResponseListAdapter responses;
    const std::int64_t token = TokenOf(standin::ReadPreferences().syncToken);
    const HRESULT result = processor.Synchronize(CredentialsFromSettings(processor), token, responses);
    if (result == E_ACCESSDENIED) return -1;
    if (FAILED(result)) throw Failure("the file-and-pay service could not give its answers");

    std::int64_t newest = token;
    bool allRead = true;
    for (std::int32_t index = 0; index < responses.GetCount(); ++index) {
        IEFPTransactionResponseAdapter response;
        if (FAILED(responses.Item(index, response))) {
            allRead = false;
            continue;
        }
        newest = std::max(newest, response.GetTokenId());
        // An answer about a check that is no more, or about something that the host did not send, is
        // passed over.
        const std::optional<TransPtrType> check = CheckOf(response.GetTransactionId());
        std::unique_ptr<CLiabilityCheck> held;
        if (check && SUCCEEDED(CLiabilityCheck::Create(*check, &held))) KeepAnswer(*check, *held, response);
    }
    // An answer that could not be read is asked for again next time; had the token passed it, it would be
    // lost, and its check sent twice.
    if (!allRead) return responses.GetCount();
    Require(standin::ChangePreferences([newest](standin::Preferences& preferences) {
        preferences.syncToken = Util::FormatString("%lld", static_cast<long long>(newest));
    }));
    // A recorded e-payment without an answer never reached the service: a run stopped before it was sent, or
    // before the service had it. Once every answer is known it goes out.
    for (const auto& [check, hold] : unanswered)
        if (standin::EFileHistoryOf(check).empty()) Submit(check, true);
    return responses.GetCount();
}

GatewayInstalled::GatewayInstalled() : m_previousWorkflow(standin::SetFormAndPaymentWorkflow(PayWithForm)) {
    standin::InstallGateway();
    standin::InstallCommand(
        kSyncCommand, "Get the file-and-pay service's answers and send what waits for it",
        [](const CArguments&) {
            // The library runs the command when it shows its e-payments and e-filings: it says that it
            // failed, and throws nothing at them.
            // A damaged page can read as checks that were never sent, which would go out again.
            if (const Util::Status sound = standin::CheckCompanyFileIntegrity(); sound.Failed()) {
                PrintMessage("Error: " + sound.Reason() + "; nothing was sent or kept.");
                return VelCommand::kFailed;
            }
            int count = 0;
            try {
                count = SynchronizeAnswers();
            } catch (const Failure& failure) {
                PrintMessage(std::string("Error: ") + failure.what());
                return VelCommand::kFailed;
            }
            if (count < 0) {
                PrintMessage("The file-and-pay service refused the connection: check its credentials.");
                return VelCommand::kFailed;
            }
            PrintMessage("Answers from the file-and-pay service: " + std::to_string(count));
            return VelCommand::kDone;
        });
}

GatewayInstalled::~GatewayInstalled() { standin::SetFormAndPaymentWorkflow(std::move(m_previousWorkflow)); }

}  // namespace velhost
