// What a run learned about the machine's renderer, kept in the data folder for the next start: when
// OpenGL turned out to run on the CPU, later starts make the software renderer at once instead of
// trying OpenGL first. The note is trusted for a week, then OpenGL is tried again (a new driver or
// GPU may have come).
#pragma once

#include <filesystem>

namespace ryn {

class Log;

struct RendererMemo final {
    static constexpr const char* kFileName = "renderer.txt";

    // False without a data folder.
    static bool SoftwareKnown(const std::filesystem::path& dataFolder);
    static void RememberSoftware(const std::filesystem::path& dataFolder, const Log& log);
};

}  // namespace ryn
