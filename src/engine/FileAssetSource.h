// The assets as files under one folder, for the desktop game and the tests.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/AssetSource.h"

namespace ryn {

class FileAssetSource final : public AssetSource {
public:
    explicit FileAssetSource(std::filesystem::path root) : root_(std::move(root)) {}

    RegularFileText Read(std::string_view name, std::size_t maxBytes) const override;
    // The file's absolute path, whether or not it is there: the one who opens it says so.
    std::optional<std::filesystem::path> LocalPath(std::string_view name) const override;

    // Where the game looks for its asset folder, in order: only the given override (from --assets)
    // when there is one; else "share/ryn" next to the executable's folder (an installed game), an
    // "assets" folder beside the executable, then the source tree's assets folder known at build time.
    static std::vector<std::filesystem::path> SearchPath(const std::filesystem::path& overrideRoot,
                                                         const std::filesystem::path& executableFolder);
    // The first of `folders` that is a folder; none when none is, for the caller to name them all.
    static std::optional<std::filesystem::path> FirstFolder(const std::vector<std::filesystem::path>& folders);

private:
    std::filesystem::path root_;
};

}  // namespace ryn
