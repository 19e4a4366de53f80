// Text assets by path under the asset root: LoadText("Levels/2/15") reads Levels/2/15.xml, or .txt,
// .json, or the exact name. Paths that climb out of the root are refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/RegularFile.h"

namespace ryn {

class Log;

class Assets final {
public:
    explicit Assets(std::filesystem::path root = {}, const Log* log = nullptr) : root_(std::move(root)), log_(log) {}

    // The text, or (logged) nothing.
    std::optional<std::string> LoadText(std::string_view path) const;
    // The text, or why there is none, unlogged: Missing when nothing has the name; a FIFO, a device,
    // a folder or a file over the size cap in its place is told apart, for the caller to say so.
    RegularFileText Read(std::string_view path) const;
    bool Exists(std::string_view path) const;
    const std::filesystem::path& Root() const { return root_; }
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

    // The asset root: the given override (from --assets), else an "assets" folder beside the
    // executable, else the source tree's assets folder known at build time.
    static std::filesystem::path FindRoot(const std::filesystem::path& overrideRoot,
                                          const std::filesystem::path& executable);

private:
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    std::filesystem::path root_;
    const Log* log_;
};

}  // namespace ryn
