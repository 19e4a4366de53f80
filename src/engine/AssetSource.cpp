// The one rule every source shares: names stay inside the asset folder.
#include "engine/AssetSource.h"

#include <string>

namespace ryn {

bool AssetSource::IsAssetName(std::string_view name) {
    const std::filesystem::path path{std::string(name)};
    if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace ryn
