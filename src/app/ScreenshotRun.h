// Renders the start scene offscreen after a while of game time and writes it as a PNG, with no
// display and no sound.
#pragma once

#include <filesystem>

namespace ryn {

class Config;
struct CommandLine;

// The process exit code: 0 when the image was written. Binds the store once, as the window run does.
int RunScreenshot(const CommandLine& options, Config& config, const std::filesystem::path& executable);

}  // namespace ryn
