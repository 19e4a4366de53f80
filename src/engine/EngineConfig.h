// How an Engine is set up: where data and assets live, the random seed and the screen size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Log.h"

namespace ryn {

struct EngineConfig {
    std::filesystem::path dataFolder{}; // empty: preferences kept in memory, no screenshots
    std::filesystem::path assetRoot{};  // empty: Assets::FindRoot({}, {})
    std::string storeFileName = "preferences.json";
    std::uint32_t seed = 1;
    int screenWidth = 1080;
    int screenHeight = 1920;
    Log::Sink logSink{};                // empty: stderr
};

}  // namespace ryn
