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
#include <velquin/company/MasterType.h>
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

/// The company's template of the form that the rules call `formTemplateId`; 0 when it has none.
RecordNumber FormTemplateOf(const Util::TString& formTemplateId) {
    std::vector<VelPayrollTaxFormTemplate> forms;
    VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject().GetCollection(forms);
    for (const VelPayrollTaxFormTemplate& form : forms)
        if (Util::EqualIgnoringCase(form.GetFormTemplateRulesId(), formTemplateId)) return form.GetID();
    return 0;
}

/// The form that went with the check, as it is listed among the filed forms with the service's word on it.
/// Its confirmation is the agency's, once the agency has acknowledged it.
VelPayrollTaxForm::Fields FormFiledWith(const CLiabilityCheck& check, const standin::EFileEvent& event) {
    const Util::TString formTemplateId = FormSentWith(check.GetPaymentTemplate());
    IRulesFormTemplateAdapter rulesForm;
    if (IFormRulesInfoAdapter* rules = FileAndPayComFacade::GetInstance().FormRulesInfoAdapterInstance())
        rules->GetFormTemplateByFormTemplateID(formTemplateId, rulesForm);
    return {.name = rulesForm.GetName() + ": " + rulesForm.GetDescription(),
            .agency = rulesForm.GetAgencyID(),
            .periodEnd = check.GetAccrualEndDate(),
            .filedOn = event.date,
            .status = event.status,
            .formTemplate = FormTemplateOf(formTemplateId),
            .periodBegin = check.GetAccrualBeginDate(),
            .confirmationCode = LiabilityPayment::EFPStatusStringMap::IsRejectedStatus(event.status)
                                    ? Util::TString()
                                    : event.agencyAckNumber,
            .agencyAckNumber = event.agencyAckNumber,
            .message = event.message};
}

/// Keeps the answer on its check, unless the check holds it as its latest already, and on the form that went
/// with it when there was one, found by the service's id of the filing; and gives it. Each is kept once,
/// whoever else keeps the same answer at the same time.
standin::EFileEvent KeepAnswer(TransPtrType id, const CLiabilityCheck& check,
                               IEFPTransactionResponseAdapter& response) {
    const standin::EFileEvent event = EventOf(response);
    Require(standin::KeepEFileAnswer(id, event));
    if (response.GetFilingId() != 0)
        Require(standin::KeepFilingAnswer(response.GetFilingId(), FormFiledWith(check, event)));
    return event;
}

void Print(const CLiabilityCheck& check, const standin::EFileEvent& event) {
    LiabilityPayment::EFPStatusStringMap texts;
    Util::TString line = "E-payment of " + Money2Str(BalNegate(check.GetAmount())) + " to " +
                         check.GetPayee().GetName() + ": " + texts.GetStatusString(event.status) + " (" +
                         texts.GetDetailedStatusString(event.status) + ")";
    if (!event.agencyAckNumber.IsEmpty()) line += ", acknowledgement " + event.agencyAckNumber;
    if (LiabilityPayment::EFPStatusStringMap::IsRejectedStatus(event.status)) line += ". " + event.message;
    PrintConsoleMessage(OneLineForConsole(line.View()));
}

/// The service's answers that the company file keeps on the check, oldest first. Throws Failure when they
/// cannot be read: taken for none, they would send the check again.
std::vector<standin::EFileEvent> AnswersKeptOn(TransPtrType check) {
    std::vector<standin::EFileEvent> history;
    if (const Util::Status status = standin::ReadEFileHistory(check, history); status.Failed())
        throw Failure("the answers of the file-and-pay service about the liability check " +
                      std::to_string(check) + " cannot be read from the company file: " + status.Reason());
    return history;
}

/// Says why an e-payment is not paid, and answers false.
bool Unpaid(const CLiabilityCheck& check, const std::string& why) {
    PrintConsoleMessage(OneLineForConsole(
        "Error: the e-payment of " + std::string(Money2Str(BalNegate(check.GetAmount())).View()) + " to " +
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
    const std::unique_ptr<CLiabilityCheck> check = ReadLiabilityCheck(id);
    if (!check->IsEPayment()) return true;
    if (const std::vector<standin::EFileEvent> history = AnswersKeptOn(id); !history.empty()) {
        Print(*check, history.back());
        return IsPaidBy(*check, history.back());
    }
    Util::TString submission;
    Require(standin::SubmissionIdOf(id, submission));
    bool marked = false;
    Require(standin::MarkEPaymentSent(id, marked));
    if (!marked && !onceAnswersAreKept)
        return Unpaid(*check, std::string("is recorded, but the run that sent it stopped before it kept the "
                                          "service's answer; ") +
                                  kSyncCommand +
                                  " gets that answer, or sends the e-payment if there is none.");

    const Util::TString formTemplateId = FormSentWith(check->GetPaymentTemplate());
    IEFPTransactionProcessorAdapter processor;
    IEFPPaymentAdapter payment = PaymentOf(processor, submission, *check);
    IEFPTransactionResponseAdapter response;
    HRESULT result = S_OK;
    if (formTemplateId.IsEmpty()) {
        result = processor.SubmitPayment(CredentialsFromSettings(processor), payment, response);
    } else {
        const FormFiling filing = FilingOf(processor, payment, formTemplateId, *check);
        IEFPPaymentAndFilingAdapter together;
        together.SetPayment(payment);
        together.SetFiling(filing.Filing());
        result = processor.SubmitPaymentAndFiling(CredentialsFromSettings(processor), together.GetPayment(),
                                                  together.GetFiling(), response);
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

/// Each recorded e-payment without an answer that no other process holds, held. Its header tells an
/// e-payment, also one whose lines are damaged: that one is held too, so that sending it fails and says why.
std::vector<std::pair<TransPtrType, CLockBase>> HoldUnanswered() {
    std::vector<std::pair<TransPtrType, CLockBase>> held;
    for (const TransPtrType id : RecordedLiabilityPayments()) {
        if (!MasterType(id, TVIEW_LIABCHECK).Data().isEPayment) continue;
        if (!AnswersKeptOn(id).empty()) continue;
        if (CLockBase hold = standin::TryHoldEPayment(id); hold.IsLocked())
            held.emplace_back(id, std::move(hold));
    }
    return held;
}

/// Keeps one answer of a sync on the check whose submission it answers, or aside when no check of this
/// company file made that submission; says so of one kept aside for the first time. Throws Failure when it
/// could not be kept.
void KeepSynchronized(IEFPTransactionResponseAdapter& response, SyncOutcome& outcome) {
    const Util::TString submission = response.GetTransactionId();
    std::optional<TransPtrType> id;
    Require(standin::CheckOfSubmission(submission, id));
    if (id && MasterType(*id, TVIEW_LIABCHECK).IsValid()) {
        KeepAnswer(*id, *ReadLiabilityCheck(*id), response);
        ++outcome.kept;
        return;
    }
    // Another company file's submission, one of a check that is no more, or one that the host never made.
    const standin::EFileEvent event = EventOf(response);
    bool isNew = false;
    Require(standin::KeepStrayAnswer(response.GetTokenId(), event, isNew));
    ++outcome.keptAside;
    if (isNew)
        PrintConsoleMessage(OneLineForConsole(
            "Warning: the file-and-pay service's answer \"" + std::string(event.status.View()) +
            "\" about the submission \"" + std::string(submission.View()) +
            "\" fits no check of this company file; it is kept aside and filed on "
            "none."));
}

}  // namespace

std::unique_ptr<CLiabilityCheck> ReadLiabilityCheck(TransPtrType id) {
    std::unique_ptr<CLiabilityCheck> check;
    if (FAILED(CLiabilityCheck::Create(id, &check)))
        throw Failure("the liability check " + std::to_string(id) + " cannot be read from the company file");
    return check;
}

ChecksRecordedHere::ChecksRecordedHere() : m_before(RecordedLiabilityPayments()) {}

void ChecksRecordedHere::OnNotify(const CNotifyDataTransChanged* change) {
    // Only this process's changes are announced here; a check that was there before has changed, not come.
    if (change->code == CNotifyDataTransChanged::Code::Done &&
        kLiabilityPaymentViews.Overlaps(TViewBitset{change->viewType}) &&
        !m_before.contains(change->transactionId))
        m_recorded.insert(change->transactionId);
}

void RequireEPaymentsCanBeSent(bool fromThePayLiabilityAccount) {
    if (!HasCredentials())
        throw Failure(
            "no e-payment was recorded: the file-and-pay service needs its credentials, and "
            "VELHOST_GATEWAY_SENDER_ID, "
            "VELHOST_GATEWAY_SUBSCRIPTION_KEY and VELHOST_GATEWAY_SERVICE_KEY are not all set");
    const CAccnt account(standin::ReadPreferences().payLiabilityAccount);
    if (fromThePayLiabilityAccount && account.IsValid() && !CanPayElectronically(account))
        throw Failure(
            "no e-payment was recorded: the bank account " + std::string(account.GetName().View()) +
            ", from which liabilities are paid, lacks its account number, routing number or e-payment "
            "type; set them, or pay from another account");
    if (!EPaymentAccount().IsValid())
        throw Failure("no e-payment was recorded: no bank account is set up for e-payments");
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

SyncOutcome SynchronizeAnswers() {
    // Held before the service is asked, so that an e-payment that another run sent before has its answer
    // among those that come now, and none sends it meanwhile.
    const std::vector<std::pair<TransPtrType, CLockBase>> unanswered = HoldUnanswered();
    IEFPTransactionProcessorAdapter processor;
    IEFPTransactionResponseListAdapter responses;
    const std::int64_t token = TokenOf(standin::ReadPreferences().syncToken);
    const HRESULT result = processor.Synchronize(CredentialsFromSettings(processor), token, responses);
    SyncOutcome outcome;
    if (result == E_ACCESSDENIED) {
        outcome.refused = true;
        return outcome;
    }
    if (FAILED(result)) throw Failure("the file-and-pay service could not give its answers");

    // The answers are kept in their order, up to the first that cannot be: the token moves past those kept
    // and no further, so that the next sync asks for that one again and nothing after it comes out of order.
    std::int64_t newest = token;
    std::optional<std::string> notKept;
    for (std::int32_t index = 0; index < responses.GetCount() && !notKept; ++index) {
        IEFPTransactionResponseAdapter response;
        if (FAILED(responses.Item(index, response))) {
            notKept = "one of its answers could not be read";
            break;
        }
        try {
            KeepSynchronized(response, outcome);
            newest = std::max(newest, response.GetTokenId());
        } catch (const Failure& failure) {
            notKept = failure.what();
        }
    }
    Require(standin::ChangePreferences([newest](standin::Preferences& preferences) {
        preferences.syncToken = Util::FormatString("%lld", static_cast<long long>(newest));
    }));
    if (notKept)
        throw Failure("the answers of the file-and-pay service were kept only in part (" + *notKept +
                      "); the next sync asks for the rest again");
    // A recorded e-payment without an answer never reached the service: a run stopped before it was sent, or
    // before the service had it. Once every answer is known it goes out.
    for (const auto& [check, hold] : unanswered) {
        if (!AnswersKeptOn(check).empty()) continue;
        ++outcome.sent;
        try {
            if (!Submit(check, true)) ++outcome.unpaid;
        } catch (const Failure& failure) {
            PrintMessage(std::string("Error: ") + failure.what());
            ++outcome.unpaid;
        }
    }
    return outcome;
}

GatewayInstalled::GatewayInstalled() : m_previousWorkflow(standin::SetFormAndPaymentWorkflow(PayWithForm)) {
    standin::InstallGateway();
    KeepCredentialsFromChildren();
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
            SyncOutcome outcome;
            try {
                outcome = SynchronizeAnswers();
            } catch (const Failure& failure) {
                PrintMessage(std::string("Error: ") + failure.what());
                return VelCommand::kFailed;
            }
            if (outcome.refused) {
                PrintMessage("The file-and-pay service refused the connection: check its credentials.");
                return VelCommand::kFailed;
            }
            PrintMessage("Answers from the file-and-pay service: " + std::to_string(outcome.kept));
            if (outcome.keptAside > 0)
                PrintMessage("Answers kept aside, which fit no check of this company file: " +
                             std::to_string(outcome.keptAside));
            if (outcome.sent > 0)
                PrintMessage("E-payments sent: " + std::to_string(outcome.sent) +
                             ", not paid: " + std::to_string(outcome.unpaid));
            return outcome.unpaid > 0 ? VelCommand::kFailed : VelCommand::kDone;
        });
}

GatewayInstalled::~GatewayInstalled() { standin::SetFormAndPaymentWorkflow(std::move(m_previousWorkflow)); }

}  // namespace velhost
