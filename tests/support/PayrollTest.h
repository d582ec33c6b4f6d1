#pragma once

#include "support/CompanyTest.h"

#include <standin/company/Lists.h>
#include <standin/company/TransactionEntries.h>

/// A company with just enough in its lists to record paychecks and liability checks.
///
///     RecordPaycheck("2024-05-17"_date, {{salary, "1000"_usd}, {withholding, "-110"_usd}});
///     RecordLiabilityCheck("2024-05-01"_date, "2024-05-31"_date, {{withholding, "110"_usd}});
///
/// For anything more, see standin::Record.
class PayrollTest : public CompanyTest {
protected:
    using Lines = std::vector<standin::ItemLine>;

    PayrollTest();

    /// For the two weeks that end on its date.
    standin::Paycheck MakePaycheck(DateType32 date, Lines lines, Lines companyLines = {}) const;
    TransPtrType RecordPaycheck(DateType32 date, Lines lines, Lines companyLines = {}) const;

    /// Dated today, for the accrual period from `begin` to `end`, with the first item's payment template.
    standin::LiabilityCheck MakeLiabilityCheck(DateType32 begin, DateType32 end, Lines lines) const;
    TransPtrType RecordLiabilityCheck(DateType32 begin, DateType32 end, Lines lines) const;

    static RecordNumber AddItem(const char* name, const PayItemFields& fields);
    /// A federal tax of the agency, under this law of the sample rules.
    RecordNumber AddTax(const char* name, std::int32_t taxLaw, bool isCompanyPaid = false) const;

    const RecordNumber bank;
    const RecordNumber employee;
    const RecordNumber agency;
    const RecordNumber salary;
    const RecordNumber withholding;
    const RecordNumber companyTax;
    const RecordNumber directDeposit;
};
