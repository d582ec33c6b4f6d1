#pragma once

// Where the stand-in gateway keeps its answers: a database beside the open company file, or one in memory
// while no company is open. It holds answers and the GUIDs of vendor payments, never a credential. Each
// answer belongs to the company file that was open when it was given, by the file's own id rather than its
// path, and is given to that file alone: one made anew in the same folder gets none of them.

#include <velquin/component/gateway/GatewayEnums.h>
#include <velquin/windows/VariantTime.h>

#include <optional>
#include <string>
#include <vector>

namespace standin {

struct GatewayAnswer {
    struct Ack {
        std::string raw;
        DATE date = 0;
        std::string confirmationNumber;
    };
    struct Error {
        std::string problem;
        std::string solution;
        std::string agencyCode;
    };

    /// Given by the store, higher than any before.
    std::int64_t token = 0;
    std::string agency;
    FileAndPayMessageScope::MessageScopeEnum scope = FileAndPayMessageScope::Transaction;
    std::string message;
    std::int64_t filingId = 0;
    std::string statusCode;
    DATE submitted = 0;
    DATE timestamp = 0;
    std::string transactionId;
    FileAndPayTransactionType::TransactionTypeEnum type = FileAndPayTransactionType::NotSet;
    std::optional<Ack> ack;
    std::vector<Error> errors;
};

/// Keeps the answer and gives it its token. A filing's id is its token, and an acknowledgement without a
/// confirmation number is given one made from it.
void KeepAnswer(GatewayAnswer& answer);
/// Oldest first.
std::vector<GatewayAnswer> AnswersAfter(std::int64_t token);

/// Keeps that a vendor payment was sent. False when one with that GUID was sent before.
bool KeepVendorPayment(const std::string& guid);
/// Marks a payment sent before as voided. False when there is none such, or it is voided already.
bool VoidVendorPayment(const std::string& guid);

}  // namespace standin
