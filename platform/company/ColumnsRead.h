#pragma once

// The columns of the company file that the column tables read and write. A file that lacks one is refused
// when it opens: its lists would otherwise fail to load each time they are read.

#include <string>
#include <vector>

namespace standin {

struct TableColumns {
    std::string table;
    std::vector<std::string> columns;
};

/// Of each list, of the preferences and of both transaction families.
std::vector<TableColumns> ListColumnsRead();
TableColumns PreferenceColumnsRead();
std::vector<TableColumns> TransactionColumnsRead();

}  // namespace standin
