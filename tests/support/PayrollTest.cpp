/*
 * Fills the open company with an account, an employee, an agency and pay items, and keeps their
 * record numbers. The Make methods build paychecks and liability checks from those numbers, and
 * the Record methods pass the result on to be recorded, so a test can change a made check before
 * recording it.
 */
#include "support/PayrollTest.h"

using standin::AddElement;

PayrollTest::PayrollTest()
    : bank(AddElement<CAccnt>("Checking", {.type = AccountType::Bank}).GetRecNum()),
      employee(
          AddElement<CName>("Ada Moss", {.type = NameType::Employee, .firstName = "Ada", .lastName = "Moss"})
              .GetRecNum()),
      agency(AddElement<CName>("Treasury", {.type = NameType::Vendor}).GetRecNum()),
      salary(AddItem("Salary", {.type = PayItemType::Salary})),
      withholding(AddTax("Federal Withholding", 1)),
      companyTax(AddTax("Social Security Company", 3, true)),
      directDeposit(AddItem("Direct Deposit",
                            {.type = PayItemType::DirectDeposit, .special = SpecialPayItem::DirectDeposit})) {
}

RecordNumber PayrollTest::AddItem(const char* name, const PayItemFields& fields) {
    return AddElement<CCPayItem>(name, fields).GetRecNum();
}

// Reads the agency member, so agency must be declared before the taxes that the constructor adds:
// members are initialized in the order of their declaration.
RecordNumber PayrollTest::AddTax(const char* name, std::int32_t taxLaw, bool isCompanyPaid) const {
    return AddItem(name, {.type = PayItemType::FederalTax,
                          .isCompanyPaid = isCompanyPaid,
                          .taxLaw = taxLaw,
                          .taxAuthority = agency});
}

// Both ends of the period count, hence the 1 taken off: a check dated 2024-05-17 covers 2024-05-04
// to 2024-05-17, which is 14 days.
standin::Paycheck PayrollTest::MakePaycheck(DateType32 date, Lines lines, Lines companyLines) const {
    return {.employee = employee,
            .date = date,
            .lines = std::move(lines),
            .companyLines = std::move(companyLines),
            .periodBegin = DateSub(date, 2 * kDaysInWeek - 1),
            .periodEnd = date,
            .bankAccount = bank};
}

TransPtrType PayrollTest::RecordPaycheck(DateType32 date, Lines lines, Lines companyLines) const {
    return standin::Record(MakePaycheck(date, std::move(lines), std::move(companyLines)));
}

standin::LiabilityCheck PayrollTest::MakeLiabilityCheck(DateType32 begin, DateType32 end, Lines lines) const {
    // Read before the lines are moved into the result below, which leaves them without their
    // items. At least one line is needed, since at(0) throws on an empty list.
    const RecordNumber paymentTemplate = CCPayItem(lines.at(0).item).GetPaymentTemplate().GetRecNum();
    return {.payee = agency,
            .date = kToday,
            .lines = std::move(lines),
            .periodBegin = begin,
            .periodEnd = end,
            .bankAccount = bank,
            .paymentTemplate = paymentTemplate};
}

TransPtrType PayrollTest::RecordLiabilityCheck(DateType32 begin, DateType32 end, Lines lines) const {
    return standin::Record(MakeLiabilityCheck(begin, end, std::move(lines)));
}
