// Renders the start scene offscreen after a while of game time and writes it as a PNG, with no
// display and no sound.
#pragma once

#include <future>
#include <memory>

#include "state/StoreKeys.h"

namespace ryn {

class AssetSource;
class Config;
struct CommandLine;

// The process exit code: 0 when the image was written. Binds the store once with `keys` (derived
// from the configured secrets, perhaps still being derived) and reads `assets`, as the window run does.
int RunScreenshot(const CommandLine& options, Config& config, const std::shared_ptr<const AssetSource>& assets,
                  std::future<StoreKeys> keys);

}  // namespace ryn
