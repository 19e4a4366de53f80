// Whole-file replacement that a crash cannot tear: the bytes go to a fresh temp file beside the
// target, are forced to the disk, and only then take the target's name by a rename.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ryn {

// False with `error` set when the file could not be replaced; the old file is then untouched.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// Temp files left by writes that never reached their rename (older than a minute, so another game
// writing to the same folder at this moment keeps its own).
void RemoveStrayTempFiles(const std::filesystem::path& folder);

}  // namespace ryn
