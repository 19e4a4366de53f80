// Level files from outside the game: `--play-file PATH` plays one, a path on the command line or a
// file dropped on the window opens in the editor. A file the game's reader refuses goes to the
// editor too, which says why on screen; the log names the file and the reason.
#pragma once

#include <filesystem>
#include <string>

namespace ryn {

class Engine;

// The scene to start in for the file: "Play" when asked to play it and it reads, else "Editor".
std::string HandOverLevelFile(Engine& engine, const std::filesystem::path& file, bool play);
// From now on a file dropped on the window opens in the editor.
void OpenDroppedLevelFiles(Engine& engine);

}  // namespace ryn
