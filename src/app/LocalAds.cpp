// House-ad settings from the configuration and the run's ad service made with them.
#include "app/LocalAds.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "state/Config.h"

namespace ryn {

namespace {

// The field when it has its type (`typed`, e.g. &json::is_number); absent reads as the default quietly,
// another type with a log line.
template <class Typed>
const nlohmann::json* Field(const nlohmann::json& section, const char* name, Typed typed, const char* type,
                            const Log& log) {
    const auto it = section.find(name);
    if (it == section.end()) return nullptr;
    if (std::invoke(typed, *it)) return &*it;
    log.Warning(std::string("configuration: houseAds.") + name + " is not " + type + "; its default is used");
    return nullptr;
}

bool Flag(const nlohmann::json& section, const char* name, bool fallback, const Log& log) {
    const nlohmann::json* flag = Field(section, name, &nlohmann::json::is_boolean, "true or false", log);
    return flag ? flag->get<bool>() : fallback;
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
    if (const auto* load = Field(*section, "loadSeconds", &nlohmann::json::is_number, "a number", log)) {
        options.loadSeconds = std::clamp(load->get<double>(), 0.0, 60.0);
    }
    // Clamped as a double: a whole number beyond int would wrap on the way.
    if (const auto* video =
            Field(*section, "videoSeconds", &nlohmann::json::is_number_integer, "a whole number", log)) {
        options.videoSeconds = static_cast<int>(std::clamp(video->get<double>(), 1.0, 120.0));
    }
    options.fillBanners = Flag(*section, "fillBanners", true, log);
    options.fillInterstitials = Flag(*section, "fillInterstitials", true, log);
    options.fillRewardedVideos = Flag(*section, "fillRewardedVideos", true, log);
    return options;
}

std::unique_ptr<AdService> MakeLocalAds(Engine& engine, const Config& config) {
    return std::make_unique<AdService>(
        std::make_shared<LocalAdProvider>(engine, HouseAdOptions(config.Values(), engine.GetLog())));
}

}  // namespace ryn
