// Asset lookup: refuses paths that climb out of the root, tries the known extensions, reads the text.
#include "engine/Assets.h"

#include <array>
#include <system_error>

#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace ryn {

namespace {

// The largest asset is a level file of a few kilobytes; this only stops a runaway read.
constexpr std::size_t kMaxAssetBytes = 16u << 20;

// Asset paths are relative and stay inside the root.
bool SafeRelative(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

// Anything by the name counts, not only regular files: what it is, the read says.
bool IsThere(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace

std::optional<std::filesystem::path> Assets::Resolve(std::string_view path) const {
    const std::filesystem::path relative{std::string(path)};
    if (!SafeRelative(relative)) {
        if (log_) log_->Warning("asset path refused: " + std::string(path));
        return std::nullopt;
    }
    const std::filesystem::path base = root_ / relative;
    for (const char* extension : {".xml", ".txt", ".json"}) {
        std::filesystem::path candidate = base;
        candidate += extension;
        if (IsThere(candidate)) return candidate;
    }
    if (IsThere(base)) return base;
    return std::nullopt;
}

bool Assets::Exists(std::string_view path) const { return Resolve(path).has_value(); }

RegularFileText Assets::Read(std::string_view path) const {
    const auto file = Resolve(path);
    if (!file) return {RegularFileText::Status::Missing, {}, "does not exist"};
    return ReadRegularFile(*file, kMaxAssetBytes);
}

std::optional<std::string> Assets::LoadText(std::string_view path) const {
    RegularFileText text = Read(path);
    if (!text.Read()) {
        if (log_ && text.status != RegularFileText::Status::Missing) {
            log_->Warning("asset " + std::string(path) + " not read: it " + text.Problem());
        }
        return std::nullopt;
    }
    return std::move(text.text);
}

std::filesystem::path Assets::FindRoot(const std::filesystem::path& overrideRoot,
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
