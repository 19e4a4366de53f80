// The `ryn` program: reads the command line, then runs the game in a window or renders a screenshot.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_main.h>

#include "app/CommandLine.h"
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"
#include "engine/FileAssetSource.h"
#include "state/Config.h"
#include "state/ConfigError.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = ryn::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "ryn: %s\n\n%s", error.c_str(), ryn::CommandLine::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ryn::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    // On the desktop the assets are files; a phone package would hand its archive's source here.
    const std::filesystem::path executable = argc > 0 ? argv[0] : "ryn";
    const auto assets =
        std::make_shared<const ryn::FileAssetSource>(ryn::FileAssetSource::FindRoot(options->assetFolder, executable));
    // Read once for the whole process. Wrong store secrets would make every stored value unreadable,
    // so the game does not start on them.
    std::optional<ryn::Config> config;
    try {
        config.emplace(ryn::Config::Load(*assets));
    } catch (const ryn::ConfigError& configError) {
        std::fprintf(stderr, "ryn: %s\n", configError.what());
        return 1;
    }
    return options->screenshot.empty() ? ryn::RunInWindow(*options, *config, assets)
                                       : ryn::RunScreenshot(*options, *config, assets);
}
