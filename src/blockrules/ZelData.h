// The block mode's static state, alive for the whole run across scene loads: its constants, the
// level being played, the colour choice, the three grids and the hint state. The grids are made
// once and only ever cleared and written.
#pragma once

#include <string_view>
#include <vector>

#include "blockrules/ZelGrid.h"

namespace ryn {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the shared game state the rules are written against
struct ZelData final {
    ZelData() = delete;

    static constexpr int TotalLevel = 20;
    static constexpr int Row = kZelRows;
    static constexpr int Column = kZelColumns;
    static constexpr float BlockOpacity = 0.7f;
    static constexpr std::string_view Zel_ClearedLevel = "Zel_ClearedLevel";
    static constexpr std::string_view Zel_GetStar10 = "Zel_GetStar10";
    static constexpr std::string_view Zel_GetStar20 = "Zel_GetStar20";
    static constexpr int kColorSets = 10;

    static inline int CurrentLevel = 0;
    static inline int NumBlock = 0;
    static inline int SelectedColorSet = 0;
    static inline int SelectedMapColor = 0;
    static inline bool fixColorSet = false;
    static inline ZelGrid MapData{};
    static inline ZelGrid MapDataInit{};
    static inline ZelGrid MapShapeData{};
    static inline int MapRowMin = 0;
    static inline int MapColumnMin = 0;
    static inline int MapRowMax = 0;
    static inline int MapColumnMax = 0;
    static inline bool isHint = false;
    static inline bool touchEnabled = false;
    static inline std::vector<int> HintList;

    // The rectangle the loaded level describes.
    static CellRect MapRect() { return {MapRowMin, MapRowMax, MapColumnMin, MapColumnMax}; }
    // A level number kept within 1 to TotalLevel.
    static int ClampLevel(int level);
    // Back to the initial values, for tests and benchmarks that play several levels in one process.
    static void Reset();
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn
