// Runs the game in a desktop window with sound, until the window is closed.
#pragma once

#include <memory>

namespace ryn {

class AssetSource;
class Config;
struct CommandLine;

// The process exit code. Owns what happens once per process: the store bound with the configured
// secrets for the whole run. Levels, texts, pages, sprites and fonts come from `assets`.
int RunInWindow(const CommandLine& options, Config& config, const std::shared_ptr<const AssetSource>& assets);

}  // namespace ryn
