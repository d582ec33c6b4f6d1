#include "app/Errors.h"
#include "app/sample/SampleCompany.h"

#include <tamsel/diagnostics/DBPaycheckAnalyze.h>

#include <standin/company/CompanyFile.h>
#include <standin/company/Transactions.h>
#include <velquin/company/DBManager.h>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

/// The sample company with 1000 employees and two years of paychecks, open for as long as this lives.
class LargeCompany {
public:
    LargeCompany() {
        velhost::Require(
            velhost::sample::CreateCompany(m_folder / "company.db", {.employees = 1000, .years = 2}));
        velhost::Require(standin::OpenCompanyFile(m_folder / "company.db"));
    }
    std::string Path() const { return (m_folder / "company.db").string(); }

    ~LargeCompany() {
        standin::CloseCompanyFile();
        std::filesystem::remove_all(m_folder);
    }

private:
    const std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("tamsel-bench-" + std::to_string(getpid()));
};

void WriteLargeCompany(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) const LargeCompany company;
}

void StreamAllLines(benchmark::State& state, TCritType::Detail detail) {
    const LargeCompany company;
    std::int64_t lines = 0;
    for ([[maybe_unused]] auto iteration : state)
        velhost::Require(standin::ForEachLine({.detail = detail}, [&](const TargType&) { ++lines; }));
    state.SetItemsProcessed(lines);
}

BENCHMARK(WriteLargeCompany)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StreamAllLines, Essentials, TCritType::Detail::Essentials)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StreamAllLines, Everything, TCritType::Detail::Everything)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Data repair ----------------------------------------------------------------------------------------

/// The floor: the sqlite3 shell summing the paycheck lines of the same file.
void SqliteShellFloor(benchmark::State& state) {
    const LargeCompany company;
    const std::string path = company.Path();
    for ([[maybe_unused]] auto iteration : state) {
        const pid_t shell = fork();
        if (shell == 0) {
            execlp(
                "sqlite3", "sqlite3", path.c_str(),
                "SELECT payroll_item_id, transaction_date, SUM(amount_amt) FROM es_paycheck_lineitem GROUP "
                "BY 1, 2",
                static_cast<char*>(nullptr));
            _exit(127);
        }
        waitpid(shell, nullptr, 0);
    }
}

/// Finding damaged transactions in a company that has none.
void FindDamagedTransactions(benchmark::State& state) {
    const LargeCompany company;
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<PayrollDataSync::BadTransactionType> found;
        if (!PayrollDataSync::DBFindBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), found))
            state.SkipWithError("the search failed");
    }
}

BENCHMARK(SqliteShellFloor)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(FindDamagedTransactions)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
