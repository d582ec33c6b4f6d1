// What the liabilities and payroll-history panes cost on a large company, beside the floor: SQLite summing
// the paycheck lines by item and date on the same file.

#include "app/Errors.h"
#include "app/Host.h"
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "app/sample/SampleCompany.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("tamsel-liabilities-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::string CompanyPath() { return (Folder() / "company.db").string(); }

/// The sample company with 1000 employees and two years of paychecks, made on first use and removed at exit.
struct LargeCompany {
    struct Remover {
        ~Remover() { std::filesystem::remove_all(Folder()); }
    } remover;
    velhost::Host host{{.home = Folder().string()}};

    LargeCompany() {
        velhost::Require(velhost::sample::CreateCompany(CompanyPath(), {.employees = 1000, .years = 2}));
        host.OpenCompany();
    }
};

velhost::Host& LargeCompanyHost() {
    static LargeCompany company;
    return company.host;
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Floor(benchmark::State& state) {
    LargeCompanyHost();
    const SQLite::Database database(CompanyPath(), SQLite::OPEN_READONLY);
    for ([[maybe_unused]] auto iteration : state) {
        SQLite::Statement sums(database,
                               "SELECT payroll_item_id, transaction_date, SUM(amount_amt) FROM "
                               "es_paycheck_lineitem GROUP BY 1, 2");
        std::int64_t rows = 0;
        while (sums.executeStep()) ++rows;
        benchmark::DoNotOptimize(rows);
    }
}

void ShowLiabilities(benchmark::State& state) {
    velhost::Host& host = LargeCompanyHost();
    std::size_t rows = 0;
    for ([[maybe_unused]] auto iteration : state) {
        host.ClosePane();
        rows = host.ShowPane(velhost::PaneNamed("liabilities")).Form().List().rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak MiB"] = PeakMebibytes();
}

/// The payrolls of the last 180 days, folded by pay period.
void ShowPayrolls(benchmark::State& state) {
    velhost::Host& host = LargeCompanyHost();
    std::size_t rows = 0;
    for ([[maybe_unused]] auto iteration : state) {
        host.ClosePane();
        rows = host.ShowPane(velhost::PaneNamed("payrolls")).Form().List().rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(Floor)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowLiabilities)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowPayrolls)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
