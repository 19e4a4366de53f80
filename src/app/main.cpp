// The `ryn` program: reads the command line, then runs the game in a window or renders a screenshot.
#include <cstdio>
#include <string>
#include <vector>

#include <SDL_main.h>

#include "app/CommandLine.h"
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"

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
    const std::filesystem::path executable = argc > 0 ? argv[0] : "ryn";
    return options->screenshot.empty() ? ryn::RunInWindow(*options, executable)
                                       : ryn::RunScreenshot(*options, executable);
}
