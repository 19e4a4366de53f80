// Runs the game in a desktop window with sound, until the window is closed.
#pragma once

#include <filesystem>

namespace ryn {

class Config;
struct CommandLine;

// The process exit code. Owns what happens once per process: the store bound with the configured
// secrets for the whole run.
int RunInWindow(const CommandLine& options, Config& config, const std::filesystem::path& executable);

}  // namespace ryn
