#pragma once

#include "company/Sql.h"

#include <velquin/company/EmbeddedSql.h>

#include <optional>

namespace standin {

/// What stands behind a communication area: one SQL transaction and its cursors.
struct EmbeddedSqlSession : SQLCA {
    struct Cursor {
        SQLite::Statement select;
        bool isOpen = false;
    };

    void Rollback() {
        cursors.clear();
        transaction.reset();
    }

    /// Empty once it is rolled back.
    std::optional<SqlTransaction> transaction{std::in_place};
    bool isCommitted = false;
    std::map<std::string, Cursor> cursors;
    std::string message;
};

}  // namespace standin
