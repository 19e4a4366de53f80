// Text assets by path under the asset root: LoadText("Levels/2/15") reads Levels/2/15.xml, or .txt,
// .json, or the exact name. Paths that climb out of the root are refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ryn {

class Log;

class Assets final {
public:
    explicit Assets(std::filesystem::path root = {}, const Log* log = nullptr) : root_(std::move(root)), log_(log) {}

    std::optional<std::string> LoadText(std::string_view path) const;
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
