#include "app/Errors.h"
#include "app/sample/SampleCompany.h"

#include <standin/company/CompanyFile.h>
#include <standin/company/Transactions.h>

#include <benchmark/benchmark.h>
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

}  // namespace
