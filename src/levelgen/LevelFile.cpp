// Level files from disk.
#include "levelgen/LevelFile.h"

#include <fstream>
#include <sstream>

#include "linerules/LevelReader.h"

namespace ryn::levelgen {

// Binary mode keeps the bytes as stored, and an empty file gives an empty string, not nothing;
// ReadLevelFile turns only a missing result into its own refusal and passes other text on.
std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

LevelReadResult ReadLevelFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadFileText(path);
    if (!text) return {false, {}, "cannot be read"};
    return ReadLevelText(*text, {});
}

}  // namespace ryn::levelgen
