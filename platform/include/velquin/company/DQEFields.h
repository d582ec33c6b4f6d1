#pragma once

// The tables and fields that DQEWrapper can query. platform/company/query/Catalog.cpp says where each is
// kept.

#include <cstdint>

namespace DQE {

enum class Table : std::int32_t {
    // These three stand for whichever table of their kind is queried.
    Header = 1,
    Line = 2,
    ListElement = 3,

    Employees = 46,
    ActiveEmployees = 225,
    EmployeePaySchedules = 231,
    UserForms = 245,
    LiabilityPayments = 249,
    EFileHistory = 251,
    PaySchedules = 252,
    Paychecks = 253,
    PaycheckLines = 254,
    PayrollItems = 256,

    /// No table: it lets Paychecks include those of a payroll in progress.
    PayrollsInProgress = -9988,
};

/// The table's number in the upper 16 bits and the field's in the lower.
enum class FieldId : std::uint32_t {};

namespace Header {
inline constexpr FieldId kIsEPayment{0x102e2};
}

namespace Line {
inline constexpr FieldId kDate{0x206f8};
}

namespace ListElement {
inline constexpr FieldId kStateCode{0x30400};
}

namespace Employee {
inline constexpr FieldId kId{0x2e0401};
inline constexpr FieldId kFirstName{0x2e0245};
inline constexpr FieldId kLastName{0x2e039b};
inline constexpr FieldId kAccountNumber{0x2e0027};
}  // namespace Employee

namespace ActiveEmployee {
inline constexpr FieldId kId{0xe101eb};
}

namespace EmployeePaySchedule {
inline constexpr FieldId kEmployee{0xe701eb};
inline constexpr FieldId kPaySchedule{0xe7046a};
}  // namespace EmployeePaySchedule

namespace UserForm {
inline constexpr FieldId kUser{0xf50738};
inline constexpr FieldId kForm{0xf50257};
inline constexpr FieldId kIsShown{0xf505c7};
}  // namespace UserForm

namespace LiabilityPayment {
inline constexpr FieldId kTransactionId{0xf906fa};
inline constexpr FieldId kTargetId{0xf9068d};
inline constexpr FieldId kViewType{0xf90709};
inline constexpr FieldId kDate{0xf906f8};
inline constexpr FieldId kIsEPayment{0xf902e2};
}  // namespace LiabilityPayment

namespace EFileEvent {
inline constexpr FieldId kTransactionId{0xfb04fa};
inline constexpr FieldId kStatus{0xfb0643};
inline constexpr FieldId kAgencyAckNumber{0xfb005d};
}  // namespace EFileEvent

namespace PaySchedule {
inline constexpr FieldId kId{0xfc046a};
inline constexpr FieldId kFrequency{0xfc0266};
inline constexpr FieldId kPeriodEnd{0xfc0467};
inline constexpr FieldId kIsHidden{0xfc02d5};
}  // namespace PaySchedule

namespace Paycheck {
inline constexpr FieldId kTransactionId{0xfd06fa};
/// Of the source line.
inline constexpr FieldId kTargetId{0xfd068d};
inline constexpr FieldId kViewType{0xfd0709};
inline constexpr FieldId kDate{0xfd06f8};
inline constexpr FieldId kEmployee{0xfd01eb};
inline constexpr FieldId kPeriodBegin{0xfd0466};
inline constexpr FieldId kPeriodEnd{0xfd0467};
inline constexpr FieldId kToBePrinted{0xfd0362};
inline constexpr FieldId kEverSent{0xfd02ea};
inline constexpr FieldId kOnlineState{0xfd0438};
inline constexpr FieldId kIsInProgress{0xfd031a};
}  // namespace Paycheck

namespace PaycheckLine {
inline constexpr FieldId kTransactionId{0xfe06fa};
inline constexpr FieldId kTargetId{0xfe068d};
inline constexpr FieldId kViewType{0xfe0709};
inline constexpr FieldId kDate{0xfe06f8};
inline constexpr FieldId kEmployee{0xfe01eb};
inline constexpr FieldId kPayrollItem{0xfe0483};
inline constexpr FieldId kAmount{0xfe006b};
inline constexpr FieldId kForeignAmount{0xfe024f};
inline constexpr FieldId kRate{0xfe0518};
inline constexpr FieldId kPercentageRate{0xfe0519};
inline constexpr FieldId kMemo{0xfe03e0};
inline constexpr FieldId kClearedState{0xfe0100};
}  // namespace PaycheckLine

namespace PayrollItem {
inline constexpr FieldId kId{0x1000483};
inline constexpr FieldId kType{0x100071c};
inline constexpr FieldId kStateCode{0x1000400};
}  // namespace PayrollItem

}  // namespace DQE
