#pragma once

// The enumerations of the component's rules. Their values pass through the library unchanged.

#include <cstdint>

namespace FileAndPayPaymentPeriodRequestType {
/// Which schedule a period is asked of: the agency's, the user's, or both.
enum PaymentPeriodRequestTypeEnum : std::int32_t { None, Rules, User, RulesAndUser };
}  // namespace FileAndPayPaymentPeriodRequestType

namespace FileAndPayDateRollingPolicy {
/// Where a due date goes that falls on no business day.
enum DateRollingPolicyEnum : std::int32_t { None, Forward, Backward };
}  // namespace FileAndPayDateRollingPolicy

namespace FileAndPayUserFrequencyType {
enum UserFrequencyTypeEnum : std::int32_t { None, Weekly, Monthly, Quarterly, Annual, AfterEachPayroll };
}

namespace FileAndPayReleaseStatus {
enum ReleaseStatusEnum : std::int32_t { NotSet, Released, Unreleased };
}

namespace FileAndPayComplianceValidationStatus {
enum ComplianceValidationStatusEnum : std::int32_t {
    NotSet,
    Valid,
    ValidOutOfSync,
    Invalid,
    InvalidOutOfSync,
    Obsolete
};
}

namespace FileAndPayComplianceItemType {
enum ComplianceItemTypeEnum : std::int32_t { NotSet, Entry, Choice };
}

namespace FileAndPayComplianceItemDataType {
enum ComplianceItemDataTypeEnum : std::int32_t { NotSet, Text, Number, Date };
}
