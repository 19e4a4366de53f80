// The run's advertising service on the desktop: the house ads the game draws, with the timing and
// no-fill settings of the configuration ("/houseAds"). Make it after the engine and let it go first.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/AdService.h"

#include "platform/LocalAdProvider.h"

namespace ryn {

class Config;
class Engine;
class Log;

// Options from the "houseAds" section of the configuration; defaults for anything absent or odd.
LocalAdOptions HouseAdOptions(const nlohmann::json& values, const Log& log);

std::unique_ptr<AdService> MakeLocalAds(Engine& engine, const Config& config);

}  // namespace ryn
