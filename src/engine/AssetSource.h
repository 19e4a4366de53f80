// Where the game's assets come from. Levels, texts, configuration, pages, sprites and fonts are read
// by their name inside the asset folder ("Levels/2/15.xml", "fonts/DejaVuSans.ttf"): the desktop
// and the tests read files (FileAssetSource); a phone package would read its archive instead.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/RegularFile.h"

namespace ryn {

// The largest asset is a font of a few megabytes; this only stops a runaway read.
inline constexpr std::size_t kMaxAssetBytes = 16u << 20;

class AssetSource {
public:
    virtual ~AssetSource() = default;

    // The asset's bytes, or why there are none, unlogged: Missing when nothing has the name or the
    // name is not one inside the asset folder; something that is not a plain file in its place, or
    // more than `maxBytes`, is told apart, for the caller to say so.
    virtual RegularFileText Read(std::string_view name, std::size_t maxBytes) const = 0;
    // A local path for this asset, when the source has one: the browser opens a shipped page by it.
    virtual std::optional<std::filesystem::path> LocalPath(std::string_view name) const = 0;

    // A name inside the asset folder: relative, and never climbing out of it.
    static bool IsAssetName(std::string_view name);
};

}  // namespace ryn
