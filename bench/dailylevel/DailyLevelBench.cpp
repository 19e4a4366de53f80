// The day's level must be made within 100 ms on one core. One iteration makes a whole year of
// consecutive days on one thread; the counters give the median and the worst day in milliseconds of
// the thread's own processor time, which a busy machine's other work does not inflate.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "daily/CalendarDay.h"
#include "dailylevel/DailyLevel.h"

namespace {

using namespace std::chrono_literals;

double ThreadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_DailyLevelYear(benchmark::State& state) {
    const ryn::daily::Day first{2027y, std::chrono::January, 1d};
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (int i = 0; i < 365; ++i) {
            const double start = ThreadMillis();
            benchmark::DoNotOptimize(ryn::daily::MakeDailyLevel(ryn::daily::AddDays(first, i)));
            ms.push_back(ThreadMillis() - start);
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["worst_ms"] = ms.back();
}
BENCHMARK(BM_DailyLevelYear)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
