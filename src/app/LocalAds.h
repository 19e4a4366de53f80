// The run's advertising service on the desktop: the house ads the game draws, with the timing and
// no-fill settings of the configuration ("/houseAds"), bound for game code for as long as it lives.
// Make it after the engine and let it go first.
#pragma once

#include "platform/AdService.h"
#include <nlohmann/json_fwd.hpp>

#include "platform/LocalAdProvider.h"

namespace ryn {

class Config;
class Engine;
class Log;

// Options from the "houseAds" section of the configuration; defaults for anything absent or odd.
LocalAdOptions HouseAdOptions(const nlohmann::json& values, const Log& log);

class LocalAds final {
public:
    LocalAds(Engine& engine, const Config& config);
    ~LocalAds();
    LocalAds(const LocalAds&) = delete;
    LocalAds& operator=(const LocalAds&) = delete;

private:
    AdService service_;
};

}  // namespace ryn
