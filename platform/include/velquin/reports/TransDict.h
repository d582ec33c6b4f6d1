#pragma once

#include <cstdint>
#include <map>

/// A column of a transaction report.
enum class ColumnId : std::int32_t {
    /// The captions of the rows.
    Label = 0,
    Type = 2,
    TransactionNumber = 3,
    Date = 5,
    Number = 6,
    Name = 9,
    SourceName = 10,
    Memo = 22,
    StateWorked = 53,
    PayItem = 54,
    IncomeSubjectToTax = 55,
    WageBase = 56,
    WagesOverLimit = 57,
    Account = 58,
    WorkersCompCode = 59,
    Cleared = 62,
    EffectiveDate = 66,
    Hours = 72,
    EffectiveRate = 75,
    Debit = 76,
    Credit = 77,
    Amount = 79,
    Balance = 83,
    TaxRate = 84,
    Rate = 85,
    CalculatedTax = 86,
    TaxDifference = 87,
    PeriodBegin = 147,
    PeriodEnd = 148,

    // Workers' compensation.
    OvertimePremium = 95,
    WorkersCompWages = 96,
    WorkersCompRate = 97,
    WorkersCompPremium = 98,
    ModificationFactor = 99,
    AdjustedPremium = 100,

    // Pay changes.
    PayPeriod = 154,
    CurrentRate = 155,
    PreviousRate = 156,
    PayChange = 157,
    PayDate = 158,
    RateComments = 159,
    AmountPaid = 160,

    // State retirement.
    FirstName = 161,
    LastName = 162,
    AccountNumber = 163,
    Contribution = 164,

    // Columns that definitions adjust, though no payroll report shows them.
    Icon = 1,
    Modified = 4,
    Address = 8,
    ItemDescription = 51,
    SalesPrice = 71,
    CostPrice = 74,
    OpenBalance = 78,
    BillingStatus = 132,
    ServiceDate = 134,
};

struct TransDictEntry {
    /// Attributes. A console acts on kTotalled alone.
    static constexpr std::uint32_t kSubtotalled = 0x2;
    static constexpr std::uint32_t kTotalled = 0x40;
    static constexpr std::uint32_t kSortable = 0x100;
    static constexpr std::uint32_t kFixedInPlace = 0x800;
    static constexpr std::uint32_t kOncePerTransaction = 0x1000;

    std::uint32_t attributes = 0;
    /// Which of the engine's captions heads the column. At first it is the column's id.
    std::int16_t caption = 0;
    double widthFactor = 1;
};

/// A report's column dictionary: an entry for every column, whether shown or not.
using TransDictTAG = std::map<ColumnId, TransDictEntry>;
