// Named layers and masks of layers, as the game names them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ryn {

class LayerMask final {
public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int Node = 8;
    static constexpr int Map = 9;
    static constexpr int Everything = ~0;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace ryn
