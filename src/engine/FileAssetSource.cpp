// Reading assets from the file system, through the same bounded read as every other file the game reads.
#include "engine/FileAssetSource.h"

#include <string>
#include <system_error>

namespace ryn {

// Turns an asset name into a path under one root folder and reads it, and helps choose that
// folder. Read goes through LocalPath, so a name IsAssetName rejects is reported as Missing
// without a file being opened. SearchPath only lists candidate folders; FirstFolder then checks
// them on disk in order.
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
    // If the absolute path cannot be worked out, the path under the root is used as it stands, so
    // an accepted name still gets a result.
    return (ec ? file : absolute).lexically_normal();
}

std::vector<std::filesystem::path> FileAssetSource::SearchPath(const std::filesystem::path& overrideRoot,
                                                               const std::filesystem::path& executableFolder) {
    if (!overrideRoot.empty()) return {overrideRoot};
    std::vector<std::filesystem::path> folders;
    if (!executableFolder.empty()) {
        folders.push_back((executableFolder / ".." / "share" / "ryn").lexically_normal());
        folders.push_back((executableFolder / "assets").lexically_normal());
    }
    folders.emplace_back(RYN_ASSET_DIR);
    return folders;
}

std::optional<std::filesystem::path> FileAssetSource::FirstFolder(const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        // With an error_code, a folder that cannot be queried is passed over instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec)) return folder;
    }
    return std::nullopt;
}

}  // namespace ryn
