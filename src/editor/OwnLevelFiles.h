// The player's own levels: the level files in one folder of the data folder, by name (the file's
// name without ".xml"). A failing disk is reported, never thrown, and a file is only ever replaced
// atomically or removed on the player's word.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ryn::OwnLevelFiles {

inline constexpr std::size_t kMaxNameLength = 32;

std::filesystem::path PathOf(const std::filesystem::path& folder, const std::string& name);
// Newest first.
std::vector<std::string> List(const std::filesystem::path& folder);
// Letters (any script), digits, spaces, '-' and '_', 1 to 32 bytes, not starting with a space.
bool ValidName(const std::string& name);
// "level-N" with the first N no file has.
std::string FreshName(const std::filesystem::path& folder);
// Why it failed; nothing when done.
std::optional<std::string> Write(const std::filesystem::path& folder, const std::string& name, const std::string& text);
std::optional<std::string> Rename(const std::filesystem::path& folder, const std::string& from, const std::string& to);
std::optional<std::string> Remove(const std::filesystem::path& folder, const std::string& name);

}  // namespace ryn::OwnLevelFiles
