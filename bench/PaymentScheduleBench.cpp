/*
 * Times Calculate for each schedule type: the numbers listed in PaymentSchedules.def become
 * benchmark arguments, and each run casts its argument back to the type that the factory builds.
 */
#include <tamsel/liabilities/PaymentScheduleFactory.h>

#include <benchmark/benchmark.h>

namespace {

/// One Calculate, on a different day each time.
void Calculate(benchmark::State& state) {
    const auto type = static_cast<LiabilityPayment::PaymentScheduleType>(state.range(0));
    Util::TString name;
    LiabilityPayment::NameForPaymentScheduleType(name, type);
    state.SetLabel(name.c_str());

    // The dates are built before the timed loop, which then wraps round them: iteration 4096 uses
    // days[0] again.
    std::vector<DateType32> days(4096);
    for (int i = 0; DateType32 & day : days) day = DateAdd(CreateDate(1, 1, 2020), i++);

    PaymentSchedule* schedule = PaymentScheduleFactory().Create(type);
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        schedule->Calculate(days[next++ % days.size()], 3, CreateDate(15, 4, 0));
        benchmark::DoNotOptimize(schedule->GetPaymentDue());
    }
}

// Each SCHEDULE row expands to its second argument alone, so a row added to the .def file is
// measured without a change here.
constexpr int kSchedules[] = {
#define SCHEDULE(Name, number, ...) number,
#include <tamsel/liabilities/PaymentSchedules.def>
#undef SCHEDULE
};

BENCHMARK(Calculate)->Apply([](benchmark::internal::Benchmark* calculate) {
    for (const int schedule : kSchedules) calculate->Arg(schedule);
});

}  // namespace
