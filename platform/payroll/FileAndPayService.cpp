#include <standin/company/EFileHistory.h>
#include <standin/payroll/FileAndPayService.h>
#include <velquin/base/Clock.h>
#include <velquin/base/Strings.h>
#include <velquin/company/DQEWrapper.h>
#include <velquin/payroll/BusinessObjects.h>
#include <velquin/payroll/EFiledForms.h>

#include <algorithm>

namespace standin {
namespace {

/// After these, nothing more happens to a payment.
constexpr const char* kFinalStates[] = {"AgencyAck", "AgencyReject", "EFEReject", "VelVoid"};

std::vector<TransPtrType> EPayments() {
    DQEWrapper query;
    query.SetTrans(DQE::Table::LiabilityPayments);
    query.SetSelect(DQE::LiabilityPayment::kTransactionId);
    query.SetStatement(DQE::LiabilityPayment::kIsEPayment, DQE::SelectOp::Equal, std::int64_t{1});
    std::vector<TransPtrType> payments;
    if (query.DoQuery().Succeeded())
        for (const DQE::IDBResultSetRow& row : query.Rows()) payments.push_back(row.GetTransPtrType(0));
    return payments;
}

bool IsFinalState(const Util::TString& status) {
    return std::ranges::any_of(kFinalStates,
                               [&](const char* state) { return Util::EqualIgnoringCase(status, state); });
}

bool IsFinal(const std::vector<EFileEvent>& history) {
    return !history.empty() && IsFinalState(history.back().status);
}

}  // namespace

Util::TString EPaymentReference(TransPtrType payment) { return Util::FormatString("EFP%07u", payment); }

Util::TString AgencyAckNumberFor(TransPtrType payment) {
    // Looks like an agency's number, and is the same each time.
    constexpr std::uint32_t kScramble = 7919;
    return Util::FormatString("27%08u", payment * kScramble % 100000000U);
}

void SynchroniseFileAndPay() {
    std::vector<VelPayrollTaxForm> filings;
    VelBusinessObjectFactory::GetVelPayrollTaxFormBusinessObject().GetCollection(filings);
    for (const VelPayrollTaxForm& filing : filings)
        if (!IsFinalState(filing.GetEfpFilingStatus()))
            AnswerTaxForm(filing.GetRecordId(), "AgencyAck", AgencyAckNumberFor(filing.GetRecordId()), {});

    const DateType32 today = GetSystemDate();
    for (const TransPtrType payment : EPayments()) {
        const std::vector<EFileEvent> history = EFileHistoryOf(payment);
        if (IsFinal(history)) continue;
        const Util::TString reference = EPaymentReference(payment);
        if (history.empty()) AddEFileEvent(payment, {today, "EFESubmit", reference, {}, {}});
        AddEFileEvent(payment, {today, "AgencyAck", reference, AgencyAckNumberFor(payment), {}});
    }
}

}  // namespace standin
