#pragma once

#include <string>

namespace bench {

/// Opens the company file and runs the data repair tool's search for damaged transactions once, as its
/// Find button does. Answers the process's exit code.
int FindDamaged(const std::string& companyPath);

/// Opens the company file and checks every page of it once, as velhost does before it pays or sends; with
/// `full`, also every index against its table, as before it repairs or runs the self-tests.
int CheckIntegrity(const std::string& companyPath, bool full = false);

}  // namespace bench
