// The main menu's exit dialog: a title block, room for the exit-dialog advertisement and a menu block
// (quit, stay, more games), parked off screen until the back key opens it; and the cover shown just
// before the game goes to the background. Both are registered with the scene's back-key controller.
#pragma once

namespace ryn {

class AndroidBackButtonCtrl;
class Engine;
class ExitDialogColor;
class GameObject;
struct ThemePalette;

struct ExitDialogPanel final {
    static constexpr const char* kName = "ExitDialog";
    static constexpr const char* kCoverName = "QuitBG";

    // Returns the dialog's layout rule, on the dialog's card (the theme's light card).
    static ExitDialogColor& Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                  AndroidBackButtonCtrl& back);
};

}  // namespace ryn
