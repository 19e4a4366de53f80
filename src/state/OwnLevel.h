// A level from a file instead of the shipped worlds: the one the editor plays, a file given with
// --play-file, or a file handed to the editor (dropped on the window, named on the command line).
// While `playing`, the play scene reads `text` in place of the world's level file and its results
// record nothing (no world progress, no coins, no achievements); Next leads to `returnScene`. The
// scene frame forgets it on every scene but the play scene and the editor.
#pragma once

#include <string>

namespace ryn {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): shared game state, as RynData
struct OwnLevel {
    static inline std::string text;  // the level file's bytes
    static inline std::string name;  // shown in place of "W-L" and in the log
    static inline bool playing = false;
    static inline bool toEditor = false;  // the editor opens `text` when it starts
    static inline std::string returnScene;

    static void Reset() {
        text.clear();
        name.clear();
        playing = false;
        toEditor = false;
        returnScene.clear();
    }
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn
