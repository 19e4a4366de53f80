// Reading and writing the renderer note.
#include "app/RendererMemo.h"

#include <chrono>
#include <fstream>
#include <string>

#include "engine/Log.h"

namespace ryn {

namespace {
constexpr auto kTrusted = std::chrono::hours(24 * 7);
constexpr const char* kSoftware = "software";
}  // namespace

// The note's age is the file's modification time, not anything written in it. A missing file sets
// the error code and so reads as not known.
bool RendererMemo::SoftwareKnown(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return false;
    const std::filesystem::path file = dataFolder / kFileName;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error || std::filesystem::file_time_type::clock::now() - written > kTrusted) return false;
    std::ifstream in(file);
    std::string word;
    // Reading one word skips the newline the writer adds; an empty file fails the read and gives
    // false.
    return static_cast<bool>(in >> word) && word == kSoftware;
}

void RendererMemo::RememberSoftware(const std::filesystem::path& dataFolder, const Log& log) {
    if (dataFolder.empty()) return;
    std::error_code ignored;  // a folder that cannot be made fails the write below, which says so
    std::filesystem::create_directories(dataFolder, ignored);
    // Writing the file again also renews its modification time, so the week counts from the latest
    // note.
    std::ofstream out(dataFolder / kFileName, std::ios::trunc);
    out << kSoftware << '\n';
    if (!out) log.Warning("could not note the renderer choice in the data folder");
}

}  // namespace ryn
