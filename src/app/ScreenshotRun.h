// Renders the start scene offscreen after a while of game time and writes it as a PNG, with no
// display and no sound.
#pragma once

#include <memory>

namespace ryn {

class AssetSource;
class Config;
struct CommandLine;

// The process exit code: 0 when the image was written. Binds the store once and reads `assets`, as
// the window run does.
int RunScreenshot(const CommandLine& options, Config& config, const std::shared_ptr<const AssetSource>& assets);

}  // namespace ryn
