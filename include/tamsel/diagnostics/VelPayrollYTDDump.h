#pragma once

#include <tamsel/export.h>

#include <velquin/base/Money.h>
#include <velquin/base/Status.h>

#include <map>

// Dumps of the payroll's two year-to-date stores, for support staff to compare: a CSV file of each, and a
// table of each in the log.

/// Ordered as its text "year-employee-item-type-index", byte by byte: year 10 comes before year 9.
struct TAMSEL_API YTDCompareKey {
    std::int32_t year = 0;
    std::int32_t employeeId = 0;
    std::int32_t payrollItemId = 0;
    std::int32_t periodType = 0;
    std::int32_t periodIndex = 0;

    std::string Text() const;
    friend bool operator<(const YTDCompareKey& left, const YTDCompareKey& right) {
        return left.Text() < right.Text();
    }
};

struct YTDCompareValue {
    BalType amount;
    BalType wageBase;
    BalType tipsWageBase;
};

/// One store's figures, as a CSV file in the log folder.
class TAMSEL_API VelPayrollYTDCompareDump {
public:
    explicit VelPayrollYTDCompareDump(Util::TString dumpFileName) : m_dumpFileName(std::move(dumpFileName)) {}
    VelPayrollYTDCompareDump(const VelPayrollYTDCompareDump&) = delete;
    VelPayrollYTDCompareDump& operator=(const VelPayrollYTDCompareDump&) = delete;
    virtual ~VelPayrollYTDCompareDump() = default;

    /// Fails when the store cannot be read, or the file cannot be written.
    virtual Util::Status Dump();

protected:
    virtual Util::Status Populate() = 0;
    /// A key that is there already keeps its first figures.
    void AddRow(const YTDCompareKey& key, const YTDCompareValue& value) { m_rows.emplace(key, value); }

private:
    std::map<YTDCompareKey, YTDCompareValue> m_rows;
    Util::TString m_dumpFileName;
};

class TAMSEL_API VelPayrollYTDSchemaCompareDump final : public VelPayrollYTDCompareDump {
public:
    using VelPayrollYTDCompareDump::VelPayrollYTDCompareDump;

protected:
    Util::Status Populate() override;
};

class TAMSEL_API VelPayrollYTDBlobCompareDump final : public VelPayrollYTDCompareDump {
public:
    using VelPayrollYTDCompareDump::VelPayrollYTDCompareDump;

protected:
    Util::Status Populate() override;
};

/// Writes "velp_ytd_schema_dump.log" and then "velp_ytd_blob_dump.log".
TAMSEL_API Util::Status VelPDumpPayrollYTD();
/// The tables of the older store, and of the schema, in the log.
TAMSEL_API void DumpYTDInfo();
TAMSEL_API void DumpYTDSchemaInfo();
