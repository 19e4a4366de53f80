// Cost of the encrypted preference store: one write and read back, and the one-time key derivation.
#include <benchmark/benchmark.h>

#include "engine/KeyValueStore.h"
#include "state/Config.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {
namespace {

const StoreSecrets& DevelopmentSecrets() {
    static const Config config = Config::Load(std::filesystem::path(RYN_ASSET_DIR) / "config.json");
    return config.Secrets();
}

// Target: at most 5 microseconds per round trip.
void SetIntGetIntRoundTrip(benchmark::State& state) {
    KeyValueStore store;
    SecurePlayerPrefs::Use(store, DevelopmentSecrets());
    std::int32_t coins = 15;
    for (auto _ : state) {
        SecurePlayerPrefs::SetInt("data3", coins);
        coins = SecurePlayerPrefs::GetInt("data3", 0) + 1;
        benchmark::DoNotOptimize(coins);
    }
}
BENCHMARK(SetIntGetIntRoundTrip);

// Runs once per binding: the keys are derived anew each time, since the secrets are not kept.
void KeyDerivation(benchmark::State& state) {
    KeyValueStore store;
    for (auto _ : state) SecurePlayerPrefs::Use(store, DevelopmentSecrets());
}
BENCHMARK(KeyDerivation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ryn
