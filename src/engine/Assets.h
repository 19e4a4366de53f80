// The game's named assets, read through the run's asset source: LoadText("Levels/2/15") reads
// Levels/2/15.xml, or .txt, or .json, or the exact name. Names that climb out of the asset folder
// are refused.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AssetSource.h"

namespace ryn {

class Log;

class Assets final {
public:
    explicit Assets(std::shared_ptr<const AssetSource> source, const Log* log = nullptr)
        : source_(std::move(source)), log_(log) {}

    // The text, or (logged) nothing.
    std::optional<std::string> LoadText(std::string_view path) const;
    // The text, or why there is none, unlogged: Missing when nothing has the name; a FIFO, a device,
    // a folder or a file over the size cap in its place is told apart, for the caller to say so.
    RegularFileText Read(std::string_view path) const;
    // Where the source keeps this exact name on the local file system, if it does.
    std::optional<std::filesystem::path> LocalPath(std::string_view name) const { return source_->LocalPath(name); }

    const AssetSource& Source() const { return *source_; }
    void SetSource(std::shared_ptr<const AssetSource> source) { source_ = std::move(source); }

private:
    std::shared_ptr<const AssetSource> source_;
    const Log* log_;
};

}  // namespace ryn
