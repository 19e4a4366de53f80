// The assets as files under one folder, for the desktop game and the tests.
#pragma once

#include <filesystem>

#include "engine/AssetSource.h"

namespace ryn {

class FileAssetSource final : public AssetSource {
public:
    explicit FileAssetSource(std::filesystem::path root) : root_(std::move(root)) {}

    RegularFileText Read(std::string_view name, std::size_t maxBytes) const override;
    // The file's absolute path, whether or not it is there: the one who opens it says so.
    std::optional<std::filesystem::path> LocalPath(std::string_view name) const override;

    // The asset folder: the given override (from --assets), else an "assets" folder beside the
    // executable (an installed game), else the source tree's assets folder known at build time.
    static std::filesystem::path FindRoot(const std::filesystem::path& overrideRoot,
                                          const std::filesystem::path& executable);

private:
    std::filesystem::path root_;
};

}  // namespace ryn
