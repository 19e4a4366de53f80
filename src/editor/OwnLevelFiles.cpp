// Listing, naming, writing and removing the player's level files.
#include "editor/OwnLevelFiles.h"

#include <algorithm>
#include <cctype>

#include "engine/AtomicFile.h"

namespace ryn::OwnLevelFiles {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".xml";

bool NameChar(unsigned char c) {
    // The value must be an unsigned char, since isalnum is undefined for negative ones. Dots and
    // slashes are not let through, so a valid name can neither leave the folder nor bring its own
    // extension.
    return c >= 0x80 || std::isalnum(c) || c == ' ' || c == '-' || c == '_';  // bytes of UTF-8 letters
}

}  // namespace

fs::path PathOf(const fs::path& folder, const std::string& name) { return folder / (name + kExtension); }

std::vector<std::string> List(const fs::path& folder) {
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code error;
    // The error code keeps a missing folder from throwing: the loop is not entered and the list is
    // empty.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        // A file whose name the editor would not accept is passed over: "a.b.xml" has the stem
        // "a.b", and the dot is not allowed.
        if (path.extension() != kExtension || !ValidName(path.stem().string())) continue;
        // Kept apart from the loop's error, so one file with an unreadable time does not end the
        // listing. Its time is then the smallest possible, and it sorts last.
        std::error_code timeError;
        found.emplace_back(fs::last_write_time(path, timeError), path.stem().string());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        // Newest first; files of the same time go by name, so their order does not change from one
        // listing to the next.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> names;
    for (auto& [time, name] : found) names.push_back(std::move(name));
    return names;
}

bool ValidName(const std::string& name) {
    // The empty test has to stand before front(), which is undefined on an empty string.
    return !name.empty() && name.size() <= kMaxNameLength && name.front() != ' ' &&
           std::all_of(name.begin(), name.end(), [](char c) { return NameChar(static_cast<unsigned char>(c)); });
}

std::string FreshName(const fs::path& folder) {
    // Takes the first free number, gaps included: with level-1 and level-3 present it returns
    // "level-2". A failing lookup counts as free, which keeps the loop from running on without
    // end.
    for (int n = 1;; ++n) {
        std::string name = "level-" + std::to_string(n);
        std::error_code error;
        if (!fs::exists(PathOf(folder, name), error)) return name;
    }
}

std::optional<std::string> Write(const fs::path& folder, const std::string& name, const std::string& text) {
    std::error_code made;
    // A folder that is already there is not an error.
    fs::create_directories(folder, made);
    if (made) return made.message();
    std::string error;
    if (!ReplaceFileAtomically(PathOf(folder, name), text, error)) return error;
    return std::nullopt;
}

std::optional<std::string> Rename(const fs::path& folder, const std::string& from, const std::string& to) {
    if (!ValidName(to)) return "not a name a level can have";
    std::error_code error;
    // Tested first because a rename can silently replace an existing file, as it does on POSIX
    // systems.
    if (fs::exists(PathOf(folder, to), error)) return "a level of that name exists";
    fs::rename(PathOf(folder, from), PathOf(folder, to), error);
    if (error) return error.message();
    return std::nullopt;
}

std::optional<std::string> Remove(const fs::path& folder, const std::string& name) {
    std::error_code error;
    // remove returns false both for a missing file and for a failure; only the missing file leaves
    // the error code clear.
    if (!fs::remove(PathOf(folder, name), error) && !error) return "no such level";
    if (error) return error.message();
    return std::nullopt;
}

}  // namespace ryn::OwnLevelFiles
