#pragma once

// The enumerations of the component's gateway and vendor payment service. Their values pass through the
// library unchanged.

#include <cstdint>

namespace FileAndPayStateAccountTypes {
/// Which of a state's accounts a payment goes to.
enum StateAccountTypesEnum : std::int32_t { NotSet, Withholding, Unemployment, DisabilityInsurance };
}  // namespace FileAndPayStateAccountTypes

namespace FileAndPayMessageScope {
/// What an answer speaks of: one transaction, the agency, or the service as a whole.
enum MessageScopeEnum : std::int32_t { NotSet, Transaction, Agency, Service };
}  // namespace FileAndPayMessageScope

namespace FileAndPayTransactionType {
enum TransactionTypeEnum : std::int32_t { NotSet, Payment, Filing, PaymentAndFiling, Enrollment };
}

namespace FileAndPayProcessingErrorLevels {
enum ProcessingErrorLevelsEnum : std::int32_t { NotSet, Information, Warning, Error };
}

namespace FileAndPayTransactionTypes {
/// What a vendor payment pays.
enum TransactionTypesEnum : std::int32_t { NotSet, BillPayment, Void };
}  // namespace FileAndPayTransactionTypes

namespace FileAndPayBankAccountTypes {
enum BankAccountTypesEnum : std::int32_t { NotSet, Checking, Savings };
}

namespace FileAndPayFeeTypes {
enum FeeTypesEnum : std::int32_t { NotSet, Payment, Void };
}
