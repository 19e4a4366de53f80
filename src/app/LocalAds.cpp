// House-ad settings from the configuration and the run's ad service made with them.
#include "app/LocalAds.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "state/Config.h"

namespace ryn {

namespace {

bool Flag(const nlohmann::json& section, const char* name, bool fallback) {
    const auto it = section.find(name);
    return it != section.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace

LocalAdOptions HouseAdOptions(const nlohmann::json& values, const Log& log) {
    LocalAdOptions options;
    const auto section = values.find("houseAds");
    if (section == values.end()) return options;
    if (!section->is_object()) {
        log.Warning("configuration: \"houseAds\" is not an object; house ads use their defaults");
        return options;
    }
    if (const auto load = section->find("loadSeconds"); load != section->end() && load->is_number()) {
        options.loadSeconds = std::clamp(load->get<double>(), 0.0, 60.0);
    }
    if (const auto video = section->find("videoSeconds"); video != section->end() && video->is_number_integer()) {
        options.videoSeconds = std::clamp(video->get<int>(), 1, 120);
    }
    options.fillBanners = Flag(*section, "fillBanners", true);
    options.fillInterstitials = Flag(*section, "fillInterstitials", true);
    options.fillRewardedVideos = Flag(*section, "fillRewardedVideos", true);
    return options;
}

std::unique_ptr<AdService> MakeLocalAds(Engine& engine, const Config& config) {
    return std::make_unique<AdService>(
        std::make_shared<LocalAdProvider>(engine, HouseAdOptions(config.Values(), engine.GetLog())));
}

}  // namespace ryn
