#include "app/Errors.h"
#include "app/sample/Aspects.h"

#include <tamsel/liabilities/EFPStatusStringMap.h>

#include <standin/company/EFileHistory.h>
#include <standin/payroll/FileAndPayService.h>
#include <velquin/company/DQEWrapper.h>

namespace velhost::sample {
namespace {

/// The service answers within days.
constexpr int kDaysToSubmit = 1;
constexpr int kDaysToAcknowledge = 3;
/// Counted from the newest: this one the agency turned down, and the newest one it has yet to answer.
constexpr std::size_t kRejected = 2;

std::vector<std::pair<TransPtrType, DateType32>> EPaymentsNewestFirst() {
    DQEWrapper query;
    query.SetTrans(DQE::Table::LiabilityPayments);
    query.SetSelect(DQE::LiabilityPayment::kTransactionId);
    query.SetSelect(DQE::LiabilityPayment::kDate);
    query.SetStatement(DQE::LiabilityPayment::kIsEPayment, DQE::SelectOp::Equal, std::int64_t{1});
    query.SetSorting(DQE::LiabilityPayment::kDate, DQE::SortDir::Descending);
    if (query.DoQuery().Failed()) throw Failure("cannot read the e-payments");
    std::vector<std::pair<TransPtrType, DateType32>> payments;
    for (const DQE::IDBResultSetRow& row : query.Rows())
        payments.emplace_back(row.GetTransPtrType(0), row.GetDateType(1));
    return payments;
}

}  // namespace

void AddEFileHistory(const Plan& /*plan*/) {
    const LiabilityPayment::EFPStatusStringMap::InterfaceConstantStrings status;
    const auto payments = EPaymentsNewestFirst();
    for (std::size_t newest = 0; newest < payments.size(); ++newest) {
        const auto [payment, date] = payments[newest];
        const Util::TString reference = standin::EPaymentReference(payment);
        std::vector<standin::EFileEvent> events{
            {DateAdd(date, kDaysToSubmit), status.agencySubmit, reference, {}, {}}};
        const DateType32 answered = DateAdd(date, kDaysToAcknowledge);
        if (newest == kRejected)
            events.push_back({answered,
                              status.agencyReject,
                              reference,
                              {},
                              "The employer identification number does not match the agency's records."});
        else if (newest > 0)
            events.push_back(
                {answered, status.agencyAck, reference, standin::AgencyAckNumberFor(payment), {}});
        for (const standin::EFileEvent& event : events) Require(standin::AddEFileEvent(payment, event));
    }
}

}  // namespace velhost::sample
