// Runs the game in a desktop window with sound, until the window is closed.
#pragma once

#include <future>
#include <memory>

#include "state/StoreKeys.h"

namespace ryn {

class AssetSource;
class Config;
struct CommandLine;

// The process exit code. Owns what happens once per process: the store bound with `keys` (derived from
// the configured secrets, perhaps still being derived) for the whole run. Levels, texts, pages,
// sprites and fonts come from `assets`.
int RunInWindow(const CommandLine& options, Config& config, const std::shared_ptr<const AssetSource>& assets,
                std::future<StoreKeys> keys);

}  // namespace ryn
