// Reading assets from the file system, through the same bounded read as every other file the game reads.
#include "engine/FileAssetSource.h"

#include <string>
#include <system_error>

namespace ryn {

RegularFileText FileAssetSource::Read(std::string_view name, std::size_t maxBytes) const {
    const auto file = LocalPath(name);
    if (!file) return {RegularFileText::Status::Missing, {}, "is not a name inside the asset folder"};
    return ReadRegularFile(*file, maxBytes);
}

std::optional<std::filesystem::path> FileAssetSource::LocalPath(std::string_view name) const {
    if (!IsAssetName(name)) return std::nullopt;
    const std::filesystem::path file = root_ / std::string(name);
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return (ec ? file : absolute).lexically_normal();
}

std::filesystem::path FileAssetSource::FindRoot(const std::filesystem::path& overrideRoot,
                                                const std::filesystem::path& executable) {
    if (!overrideRoot.empty()) return overrideRoot;
    if (!executable.empty()) {
        std::error_code ec;
        const auto beside = executable.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return RYN_ASSET_DIR;
}

}  // namespace ryn
