// Runs the game in a desktop window with sound, until the window is closed.
#pragma once

#include <filesystem>

namespace ryn {

struct CommandLine;

// The process exit code.
int RunInWindow(const CommandLine& options, const std::filesystem::path& executable);

}  // namespace ryn
