// The day's level must be made within 100 ms on one core. One iteration makes a whole year of
// consecutive days on one thread; the counters give the median and the worst day in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "daily/CalendarDay.h"
#include "dailylevel/DailyLevel.h"

namespace {

using namespace std::chrono_literals;

void BM_DailyLevelYear(benchmark::State& state) {
    const ryn::daily::Day first{2027y, std::chrono::January, 1d};
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (int i = 0; i < 365; ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ryn::daily::MakeDailyLevel(ryn::daily::AddDays(first, i)));
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}
BENCHMARK(BM_DailyLevelYear)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
