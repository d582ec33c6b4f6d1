// The measurements that need a program of their own; bench/run runs them beside the velhost commands.
//
//     tamsel_bench find COMPANY.db     one search for damaged transactions, timed from outside
//     tamsel_bench check COMPANY.db    one check of every page of the file
//     tamsel_bench check --full COMPANY.db    the same, and of every index against its table
//     tamsel_bench [--benchmark_...]   the micro-benchmarks (one Calculate of each deposit schedule)

#include "bench/FindDamaged.h"

#include <benchmark/benchmark.h>

#include <string_view>

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "find") return bench::FindDamaged(argv[2]);
    if (argc == 3 && std::string_view(argv[1]) == "check") return bench::CheckIntegrity(argv[2]);
    if (argc == 4 && std::string_view(argv[1]) == "check" && std::string_view(argv[2]) == "--full")
        return bench::CheckIntegrity(argv[3], true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
