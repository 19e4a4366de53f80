// The `ryn` command line: options for the data and asset folders, the start scene or level, and a
// headless screenshot.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "daily/CalendarDay.h"
#include "engine/Math.h"

namespace ryn {

struct CommandLine {
    // Bounds of the values the options take: a run of game time must end, a picture must fit in memory.
    static constexpr int kMaxSeconds = 600;
    static constexpr int kMinPixels = 64;
    static constexpr int kMaxPixels = 8192;

    std::filesystem::path dataFolder;   // empty: the user data folder SDL names
    std::filesystem::path cloudFolder;  // empty: "cloud" in the data folder, beside the preferences
    bool signInFails = false;           // --sign-in fail: the local game services refuse every sign-in
    std::filesystem::path assetFolder;  // empty: found beside the program or in the build tree
    std::string scene;                  // empty: the game's first scene
    std::filesystem::path playFile;     // --play-file: play this level file
    std::filesystem::path editFile;     // a level file named alone: open it in the editor
    int world = 0, level = 0;           // --play W-L; 0 when not given
    int zel = -1;                       // --zel N: block level N, 0 for the block level list; -1 when not given
    std::filesystem::path screenshot;   // --screenshot: render offscreen, write this PNG, exit
    double screenshotAfter = 1.0;       // seconds of game time before the screenshot
    // --touch: strokes of picture pixels, each pressed at its first point, dragged through the others
    // and lifted, one after another, before the picture.
    std::vector<std::vector<Vec2>> touches;
    double settleAfterTouches = 0.25;  // --settle: seconds of game time between the last lift and the picture
    std::string language;              // --language: switch to it (and keep it) before the first scene
    std::string theme;                 // --theme: "white" or "black", kept as the settings keep it
    std::optional<daily::Day> date;  // --date: the day the game believes it is, for the daily puzzle
    int width = 540, height = 960;
    bool help = false;

    // Null (with `error` set) when the arguments are not understood.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace ryn
