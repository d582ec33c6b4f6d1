/*
 * Accepts or refuses vendor payments one by one and answers with a list of errors and a list of
 * fees. Both list methods first open the caller's list, then check the sender, then go through the
 * items, gathering results in a Reply that is turned into the response object at the end. Sent
 * GUIDs are remembered in the answer store, which is how a repeat is noticed and how a later void
 * finds its payment.
 */
#include "component/gateway/VendorProcessor.h"

#include "component/gateway/AnswerStore.h"

#include <velquin/base/Clock.h>

namespace standin {

namespace {

/// The service's fee for each payment that it sends.
const BalType kFeePerPayment = BalType::Compose(150, 2);

// The codes count up from the first: kNoGuid is 1002, kSentBefore 1003, and so on to kNotSent at
// 1007. A new code belongs at the end, since one put in the middle would change the numbers after
// it.
enum ErrorCode : std::int32_t {
    kNoSender = 1001,
    kNoGuid,
    kSentBefore,
    kNoSplits,
    kSplitAmount,
    kSplitAccount,
    kNotSent,
};

/// What the service answers: its errors and its fees.
struct Reply {
    // Works for any response type with these two lists. New has already put empty lists in the
    // response, which ListOf needs.
    template <class Response>
    _com_ptr_t<Response> Into() {
        const auto response = New<Response>();
        for (auto& error : errors) ListOf(response->Fields().ProcessingErrorList).Append(error);
        for (auto& fee : fees) ListOf(response->Fields().FeeTransactionList).Append(fee);
        return response;
    }

    // The GUID is left empty for faults that belong to no single payment, such as a missing
    // sender, or to a payment without one.
    void Error(ErrorCode code, std::string message, std::string guid = {}) {
        errors.push_back(New<Vendor::IProcessingError>({.ErrorCode = code,
                                                        .ErrorLevel = FileAndPayProcessingErrorLevels::Error,
                                                        .ErrorMessage = std::move(message),
                                                        .TransactionGuid = std::move(guid)}));
    }

    std::vector<_com_ptr_t<Vendor::IProcessingError>> errors;
    std::vector<_com_ptr_t<Vendor::IFeeTransaction>> fees;
};

// Both values must be filled in; a null sender counts as missing.
bool HasSender(Vendor::ISenderInfo* sender) {
    if (!sender) return false;
    const auto& given = RecordOf(sender);
    return !given.PSID.empty() && !given.PIN.empty();
}

/// Answers whether the payment may go, with an error for each of its faults.
bool Check(const Record<Vendor::IPaymentInfo>& payment, Reply& reply) {
    // The reply may already hold errors of earlier payments, so only growth counts. With 2 errors
    // before and 2 after, this payment is good; with 3 after, it is not.
    const std::size_t before = reply.errors.size();
    if (payment.GUID.empty()) reply.Error(kNoGuid, "The payment has no GUID.");
    const auto& splits = ListOf(payment.BillPaymentSplitList).Items();
    if (splits.empty()) reply.Error(kNoSplits, "The payment has no splits.", payment.GUID);
    // Each split is checked on its own, so two splits without an amount give two errors with the
    // same payment GUID.
    for (const auto& item : splits) {
        const auto& split = RecordOf(item.GetInterfacePtr());
        if (!split.Amount.IsPositive())
            reply.Error(kSplitAmount, "A split's amount is not more than zero.", payment.GUID);
        if (split.RoutingNumber.empty() || split.BankAccountNumber.empty())
            reply.Error(kSplitAccount, "A split names no bank account to pay into.", payment.GUID);
    }
    return reply.errors.size() == before;
}

// Makes one fee for the whole payment, whatever its number of splits. A payment with three splits
// gets one fee with NumberOfTransaction 3 and three associated GUIDs.
_com_ptr_t<Vendor::IFeeTransaction> Fee(const Record<Vendor::IPaymentInfo>& payment) {
    const auto guids = New<Vendor::ITransactionGuidList>();
    for (const auto& split : ListOf(payment.BillPaymentSplitList).Items())
        guids->Append(RecordOf(split.GetInterfacePtr()).BillPaymentSplitGuid);
    return New<Vendor::IFeeTransaction>({.Amount = kFeePerPayment,
                                         .FeeType = FileAndPayFeeTypes::Payment,
                                         .NumberOfTransaction = static_cast<std::int32_t>(
                                             ListOf(payment.BillPaymentSplitList).Items().size()),
                                         .SettlementDate = payment.DepositDate,
                                         .TransactionGuid = payment.GUID,
                                         .TaxAmount = BalType::Compose(0),
                                         .AssociatedTransactions = guids});
}

}  // namespace

HRESULT VendorProcessor::raw_SendPaymentToVendor(Vendor::ISenderInfo* sender,
                                                 Vendor::IPaymentInfoList* payments,
                                                 Vendor::IVendorPaymentTransactionResponse** response) {
    return Answer(response, [&] {
        Reply reply;
        // A null list makes ListOf throw E_POINTER, even when the sender is missing too. The
        // reference stays valid after the temporary pointer is gone because the caller still holds
        // the list.
        const auto& items = ListOf(_com_ptr_t<Vendor::IPaymentInfoList>(payments)).Items();
        if (!HasSender(sender)) {
            reply.Error(kNoSender, "The sender's PSID and PIN are missing.");
            return reply.Into<Vendor::IVendorPaymentTransactionResponse>();
        }
        for (const auto& item : items) {
            const auto& payment = RecordOf(item.GetInterfacePtr());
            // Must come before KeepVendorPayment: a faulty payment is not recorded, so its GUID
            // can be used again once it is put right.
            if (!Check(payment, reply)) continue;
            // Records the GUID and tests for a repeat in one step. A refused payment does not stop
            // the ones after it, so one response can hold both fees and errors.
            if (!KeepVendorPayment(payment.GUID))
                reply.Error(kSentBefore, "A payment with this GUID was sent before.", payment.GUID);
            else
                reply.fees.push_back(Fee(payment));
        }
        return reply.Into<Vendor::IVendorPaymentTransactionResponse>();
    });
}

HRESULT VendorProcessor::raw_VoidVendorPayment(Vendor::ISenderInfo* sender,
                                               Vendor::ITransactionGuidList* transactionGuids,
                                               Vendor::IVoidVendorPaymentTransactionResponse** response) {
    return Answer(response, [&] {
        Reply reply;
        const auto& guids = ListOf(_com_ptr_t<Vendor::ITransactionGuidList>(transactionGuids)).Guids();
        if (!HasSender(sender)) {
            reply.Error(kNoSender, "The sender's PSID and PIN are missing.");
            return reply.Into<Vendor::IVoidVendorPaymentTransactionResponse>();
        }
        for (const std::string& guid : guids) {
            // An unknown GUID gives an error for itself only, and the loop goes on.
            if (!VoidVendorPayment(guid)) {
                reply.Error(kNotSent, "No payment with this GUID is there to void.", guid);
                continue;
            }
            // A void is reported as a fee entry with a zero amount, so the caller can tell from
            // the fee list which GUIDs were voided.
            reply.fees.push_back(New<Vendor::IFeeTransaction>({.Amount = BalType::Compose(0),
                                                               .FeeType = FileAndPayFeeTypes::Void,
                                                               .NumberOfTransaction = 1,
                                                               .SettlementDate = ComDate(GetSystemDate()),
                                                               .TransactionGuid = guid,
                                                               .TaxAmount = BalType::Compose(0)}));
        }
        return reply.Into<Vendor::IVoidVendorPaymentTransactionResponse>();
    });
}

HRESULT VendorProcessor::raw_SetDD4VUrl(char16_t* url) {
    return Perform([&] { m_url = TextOf(url); });
}

}  // namespace standin
