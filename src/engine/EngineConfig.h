// How an Engine is set up: where data lives, where assets come from, the random seed and the screen size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/AssetSource.h"
#include "engine/Log.h"

namespace ryn {

struct EngineConfig {
    std::filesystem::path dataFolder{};           // empty: preferences kept in memory, no screenshots
    std::shared_ptr<const AssetSource> assets{};  // empty: the files of the build's asset folder
    std::string storeFileName = "preferences.json";
    std::uint32_t seed = 1;
    int screenWidth = 1080;
    int screenHeight = 1920;
    Log::Sink logSink{};  // empty: stderr
};

}  // namespace ryn
