#pragma once

#include <string_view>

// What comes into the library from outside, each fed to the code that reads it as the host would. Any
// input must be answered normally: a fault shows as a crash, a hang or a sanitizer's report. The fuzz
// targets call these, and the replay tests call them on the inputs kept in tests/fuzzcases/.
namespace fuzz {

/// The dates engine's self-test, run on these cases as its LiabDateCalc.ini.
void FeedDatesCases(std::string_view cases);

/// The first line is a command URL, run as the host runs one and made by the library's factory; the lines
/// after it are also given to the payroll-centre commands as the value of their arguments.
void FeedCommandUrl(std::string_view input);

/// Saved filings, one a line as FOLDER/NAME, put into the start-up folder's tax form history; the saved
/// filings list then reads them and opens each row.
void FeedSavedFilings(std::string_view input);

/// Changes to the rows of a small sample company, one a line as TABLE ROW COLUMN VALUE (see
/// CompanyRows.cpp); the panes, the liabilities model, the reports, the damaged-transaction Find and the
/// dumps then read the company.
void FeedCompanyRows(std::string_view input);

}  // namespace fuzz
