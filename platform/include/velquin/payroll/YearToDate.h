#pragma once

#include <velquin/base/Money.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/CName.h>
#include <velquin/windows/Types.h>

#include <array>
#include <vector>

// The payroll's year-to-date figures. They are kept in two stores, which must agree: a list for each name
// and year, found through the slots of the payroll preferences, and the newer year-to-date schema. A name
// that is no element (record number 0) stands for the company's own adjustments.

inline constexpr int kYTDRefSlots = 100;
inline constexpr int kQuartersInYear = 4;

/// What a name's list holds for one payroll item. A quarter without figures is empty.
struct YTDEntry {
    std::array<BalType, kQuartersInYear> amount;
    std::array<BalType, kQuartersInYear> wageBase;
    std::array<BalType, kQuartersInYear> tipsWageBase;
    CCPayItem payItem;
};

struct YTDList {
    std::vector<YTDEntry> entries;
};

/// Null when the name has no list for the year of `date`. Release what it answers.
YTDList* GetYTDList(const CName& name, DateType32 date, std::int32_t flags);
void ReleaseYTDList(YTDList* list);

/// A row of the year-to-date schema.
class VelPayrollYTD {
public:
    struct Fields {
        std::int32_t year = 0;
        std::int32_t employeeId = 0;
        std::int32_t payrollItemId = 0;
        std::int32_t periodType = 0;
        std::int32_t periodIndex = 0;
        BalType amount;
        BalType wageBase;
        BalType tipsWageBase;
    };

    explicit VelPayrollYTD(Fields fields) : m_fields(fields) {}

    std::int32_t GetYear() const { return m_fields.year; }
    std::int32_t GetEmployeeID() const { return m_fields.employeeId; }
    std::int32_t GetPayrollItemID() const { return m_fields.payrollItemId; }
    std::int32_t GetPeriodType() const { return m_fields.periodType; }
    std::int32_t GetPeriodIndex() const { return m_fields.periodIndex; }
    const BalType& GetAmount() const { return m_fields.amount; }
    const BalType& GetWageBase() const { return m_fields.wageBase; }
    const BalType& GetTipsWageBase() const { return m_fields.tipsWageBase; }

private:
    Fields m_fields;
};

class VelPayrollYTDBusinessObject {
public:
    /// Appends every row. Negative when they cannot be read.
    HRESULT GetCollection(std::vector<VelPayrollYTD>& rows) const;
};

/// What the schema holds for one name, payroll item and year.
struct VelPayrollStoredYTD {
    struct Figures {
        BalType wageBase;
        BalType tipsWageBase;
        BalType amount;
        BalType istt;
    };

    Figures year;
    std::array<Figures, kQuartersInYear> quarters;
};

/// The years of the schema, in order.
std::vector<std::int32_t> VelPayrollYTDGetYearList();
/// The payroll items of the company's own figures in that year.
std::vector<CCPayItem> VelPayrollYTDGetCompanyPayItemList(std::int32_t year);
std::vector<CCPayItem> VelPayrollYTDGetPayItemList(const CName& name, std::int32_t year);
VelPayrollStoredYTD VelPayrollYTDGetStored(const CName& name, const CCPayItem& item, std::int32_t year);
