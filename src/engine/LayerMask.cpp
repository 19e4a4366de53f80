// The layer names the game uses, and masks built from them.
#include "engine/LayerMask.h"

#include <array>
#include <utility>

namespace ryn {

namespace {
// Maps layer names to numbers and back by scanning one small table, and GetMask turns a list of
// names into a bit mask through NameToLayer.
constexpr std::array<std::pair<std::string_view, int>, 7> kLayers{{
    {"Default", LayerMask::Default},
    {"TransparentFX", 1},
    {"Ignore Raycast", LayerMask::IgnoreRaycast},
    {"Water", 4},
    {"UI", LayerMask::UI},
    {"Node", LayerMask::Node},
    {"Map", LayerMask::Map},
}};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layerName, layer] : kLayers) {
        if (layerName == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& [layerName, value] : kLayers) {
        if (value == layer) return std::string(layerName);
    }
    // A number without a row, such as 3, gives an empty string.
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Unknown names are skipped, since shifting by -1 is undefined; "UI" and "Map" give 32 |
        // 512 = 544.
        if (layer >= 0) mask |= static_cast<int>(1u << layer);
    }
    return mask;
}

}  // namespace ryn
