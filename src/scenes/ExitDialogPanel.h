// The main menu's exit dialog: a title block, room for the exit-dialog advertisement and a menu block
// (quit, stay, more games), parked off screen until the back key opens it; and the cover shown just
// before the game goes to the background. Both are registered with the scene's back-key controller.
#pragma once

namespace ryn {

class AndroidBackButtonCtrl;
class Engine;
class ExitDialogColor;
class GameObject;
struct PlayTheme;

struct ExitDialogPanel final {
    static constexpr const char* kName = "ExitDialog";
    static constexpr const char* kCoverName = "QuitBG";

    // Returns the dialog card's colour rule, which a theme flip on the menu runs again.
    static ExitDialogColor& Build(Engine& engine, GameObject& canvas, const PlayTheme& theme,
                                  AndroidBackButtonCtrl& back);
};

}  // namespace ryn
