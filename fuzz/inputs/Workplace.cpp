/*
 * Keeps one host per process in a temporary folder and supplies it with a disposable company file.
 * The sample company is built once, on the first reset; each reset then copies that pristine file
 * over the working one.
 */
#include "fuzz/inputs/Workplace.h"

#include "app/Errors.h"
#include "app/sample/SampleCompany.h"

#include <standin/base/LogSink.h>
#include <standin/company/CompanyFile.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {
namespace {

/// A Monday, so that some liabilities are overdue, some due and some to come.
constexpr DateType32 kToday = CreateDate(10, 6, 2024);

std::string NewFolder() {
    // mkdtemp writes the unique suffix over the X's in place, so it needs this writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "tamsel-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the host");
    return pattern;
}

}  // namespace

Workplace& Workplace::Get() {
    static Workplace workplace;
    return workplace;
}

// The class declares m_home before m_host, so the folder exists when the host's settings take its
// path.
Workplace::Workplace()
    : m_home(NewFolder()),
      m_host(std::make_unique<velhost::Host>(velhost::Settings{.home = m_home, .today = kToday})) {
    // An assertion of the library that fails is a finding too, when asked for.
    if (std::getenv("FUZZ_STRICT"))
        standin::SetLogSink([](const standin::LogLine& line) {
            if (!line.isAssertion) return;
            std::fprintf(stderr, "Assertion failed: %s (%s:%u)\n", line.text.c_str(), line.context.source,
                         line.context.where.line());
            std::abort();
        });
}

Workplace::~Workplace() {
    // The host must go before its folder does. The error_code overload keeps a failed removal from
    // throwing out of the destructor.
    m_host.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_home, ignored);
}

void Workplace::ResetCompany() {
    // The pane and the company are closed before the file beneath them is overwritten.
    m_host->ClosePane();
    standin::CloseCompanyFile();
    if (m_pristineCompany.empty()) {
        m_pristineCompany = m_home + "/pristine/company.db";
        velhost::Require(velhost::sample::CreateCompany(m_pristineCompany, {.employees = 2, .years = 1}));
    }
    std::filesystem::copy_file(m_pristineCompany, m_host->CompanyPath(),
                               std::filesystem::copy_options::overwrite_existing);
}

void Workplace::OpenCompany() {
    // Only a missing file causes a reset, so changes made to the company last until ResetCompany
    // is called.
    if (!std::filesystem::exists(m_host->CompanyPath())) ResetCompany();
    m_host->OpenCompany();
}

}  // namespace fuzz
