// The `ryn` program: reads the command line, then runs the game in a window or renders a screenshot.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_main.h>

#include "app/CommandLine.h"
#include "app/LargeBlocks.h"
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"
#include "engine/FileAssetSource.h"
#include "engine/Log.h"
#include "state/Config.h"
#include "state/ConfigError.h"

namespace {

// The folder the running program is in, wherever it was started from (SDL asks the system, so a
// `ryn` found on PATH still knows its folder); the command's own path when the system cannot say.
std::filesystem::path ExecutableFolder(const char* argv0) {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path folder(base);
        SDL_free(base);
        return folder;
    }
    return std::filesystem::absolute(argv0 ? argv0 : "ryn").parent_path();
}

// The asset folder, logged, or none: then the log names every folder that was tried.
std::optional<std::filesystem::path> AssetFolder(const ryn::CommandLine& options, const char* argv0) {
    const ryn::Log log;
    const auto folders = ryn::FileAssetSource::SearchPath(options.assetFolder, ExecutableFolder(argv0));
    const auto found = ryn::FileAssetSource::FirstFolder(folders);
    if (found) {
        log.Info("assets from " + found->string());
        return found;
    }
    std::string tried;
    for (const auto& folder : folders) tried += (tried.empty() ? "" : ", ") + folder.string();
    log.Error("no asset folder found; tried " + tried + " (--assets DIR names another)");
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    ryn::KeepLargeBlocksMapped();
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
    const auto assetFolder = AssetFolder(*options, argc > 0 ? argv[0] : nullptr);
    if (!assetFolder) return 1;
    const auto assets = std::make_shared<const ryn::FileAssetSource>(*assetFolder);
    // Read once for the whole process. Wrong store secrets would make every stored value unreadable,
    // so the game does not start on them.
    std::optional<ryn::Config> config;
    try {
        config.emplace(ryn::Config::Load(*assets));
    } catch (const ryn::ConfigError& configError) {
        std::fprintf(stderr, "ryn: %s\n", configError.what());
        return 1;
    }
    // The store's keys are slow to derive by design: they are derived while the renderer starts.
    auto keys = ryn::StoreKeys::DeriveInBackground(config->TakeSecrets());
    return options->screenshot.empty() ? ryn::RunInWindow(*options, *config, assets, std::move(keys))
                                       : ryn::RunScreenshot(*options, *config, assets, std::move(keys));
}
