#pragma once

#include <velquin/company/DQEFields.h>

#include <string>
#include <vector>

namespace DQE {

/// The tables of one query, as SQL. What it does not know throws std::runtime_error.
class Catalog {
public:
    explicit Catalog(const std::vector<Table>& tables);

    /// What follows FROM.
    std::string Sources() const;
    /// The conditions that are part of the tables' meaning, such as that an employee is active.
    std::vector<std::string> Restrictions() const;
    /// Orders the rows as they were stored.
    std::string StoredOrder() const;
    std::string Column(FieldId field) const;

    struct TableInfo;

private:
    std::vector<const TableInfo*> m_tables;
    bool m_includesPayrollsInProgress = false;
};

}  // namespace DQE
