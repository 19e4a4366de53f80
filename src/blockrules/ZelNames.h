// Names of the block mode's scene objects, built from numbers that are never parsed back out of them
// and never looked up (the play components reach the objects through the board's handle table):
// grid cells "MapBG_r_c" and "MapOutline_r_c", containers "Block_k", "ShadowBlock_k", "HintBlock_k",
// and the cells inside them "SingleBlock_r_c", "ShadowSingleBlock_r_c",
// "OutlineBlock_r_c", "HintSingleBlock_r_c".
#pragma once

#include <string>
#include <string_view>

namespace ryn::ZelNames {

inline constexpr std::string_view kMapBG = "MapBG_";
inline constexpr std::string_view kMapOutline = "MapOutline_";
inline constexpr std::string_view kBlock = "Block_";
inline constexpr std::string_view kShadowBlock = "ShadowBlock_";
inline constexpr std::string_view kHintBlock = "HintBlock_";
inline constexpr std::string_view kSingleBlock = "SingleBlock_";
inline constexpr std::string_view kShadowSingleBlock = "ShadowSingleBlock_";
inline constexpr std::string_view kOutlineBlock = "OutlineBlock_";
inline constexpr std::string_view kHintSingleBlock = "HintSingleBlock_";
inline constexpr std::string_view kMapLayer = "Map";
inline constexpr std::string_view kClearImage = "ClearImage";
inline constexpr std::string_view kHintDescription = "HintDescription";

// prefix + r + "_" + c
std::string Cell(std::string_view prefix, int row, int column);
// prefix + k
std::string Numbered(std::string_view prefix, int k);

}  // namespace ryn::ZelNames
