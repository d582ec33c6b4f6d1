#pragma once

#include <tamsel/export.h>

#include <velquin/base/Date.h>
#include <velquin/base/Money.h>
#include <velquin/company/RecordNumber.h>
#include <velquin/reports/ReportIds.h>

#include <map>
#include <set>

/// What one state retirement report shows: for each employee who contributed in its dates, the total and
/// who they are. The report asks by row key, the id of the employee's first line, and by line id, the id of a
/// paycheck.
class TAMSEL_API StateRetirementCalcHelper {
public:
    /// False when the state has no payroll item.
    bool GenerateStateRetirementData(DateType32 from, DateType32 to, ReportType report);

    // Empty for a key that has no row.
    Util::TString GetFirstName(TransPtrType key) const;
    Util::TString GetLastName(TransPtrType key) const;
    Util::TString GetAccountNum(TransPtrType key) const;
    /// Positive, as a contribution.
    BalType GetPayrollItemAmount(TransPtrType key) const;
    /// Whether the paycheck belongs to the report, and the key is a row.
    bool isValidTarget(TransPtrType line, TransPtrType key) const;

private:
    struct EmployeeTexts {
        Util::TString firstName;
        Util::TString lastName;
        Util::TString accountNumber;
    };

    void LoadStateCodes(ReportType report);
    void GetAllActiveEmployeeID();
    void GetAllActiveEmployeeName();
    void FindStatePayrollItems(ReportType report);
    void LoadPayChkDataFromDB(RecordNumber employee);
    const EmployeeTexts* TextsOf(TransPtrType key) const;

    /// Inactive ones too.
    std::set<RecordNumber> m_employees;
    std::map<RecordNumber, EmployeeTexts> m_employeeTexts;
    bool m_foundPayItem = false;
    DateType32 m_from;
    DateType32 m_to;
    std::map<TransPtrType, BalType> m_totals;
    std::map<TransPtrType, EmployeeTexts> m_textsByKey;
    /// Paychecks.
    std::set<TransPtrType> m_lines;
    std::set<Util::TString> m_stateCodes;
    std::set<RecordNumber> m_payItems;
};
