// Reading a level file from disk with the game's own reader.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "linerules/LevelReadResult.h"

namespace ryn::levelgen {

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

// The level as the game reads it (no screen margins); a refusal names the reason.
LevelReadResult ReadLevelFile(const std::filesystem::path& path);

}  // namespace ryn::levelgen
