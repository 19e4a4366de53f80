// What every scene of the game has, made by one builder: the camera background in the theme's
// colour (this builder and the theme painter are the only writers of the camera's colour), the root
// "Canvas" (the whole 1080 x 1920 reference layout fits on any screen shape, the margins centring it),
// the surviving AudioManager, ColorSet and FadeOut (made on the first scene, kept after), and the
// object that carries the scene's one back-key controller. Building any scene but "Play" ends the
// play of a day's level.
//
//   void MainScene::Build(Engine& engine) {
//       const SceneFrameObjects frame = SceneFrame::Build(engine, {.sceneToGo = "Exit"});
//       UiBuilder::TextObject(engine, "Title", *frame.canvas, {...}, UiBuilder::Sign{"Ryn"}, {.color =
//       frame.theme->text});
//   }
#pragma once

#include <string>

#include "state/ThemePalette.h"

namespace ryn {

class AndroidBackButtonCtrl;
class Engine;
class GameObject;

// What differs between the scenes' frames.
struct SceneFrameOptions {
    std::string sceneToGo{};  // where the back key leads; "Exit" on the main menu; none: nowhere
    ThemePalette::Role background = &ThemePalette::background;  // the camera's colour
    bool keepsOwnLevel = false;  // the play scene and the editor: a level from a file stays in force
};

struct SceneFrameObjects {
    const ThemePalette* theme = nullptr;    // the colours of the theme in force
    GameObject* canvas = nullptr;           // "Canvas": every UI object of the scene goes under it
    GameObject* backKey = nullptr;          // "BackKeyController": the object of the scene's one back-key controller
    AndroidBackButtonCtrl* back = nullptr;  // register the scene's pop-up panels here (SetPanel)
};

struct SceneFrame final {
    static constexpr const char* kCanvasName = "Canvas";
    static constexpr const char* kBackKeyName = "BackKeyController";

    static SceneFrameObjects Build(Engine& engine, const SceneFrameOptions& options = {});
};

}  // namespace ryn
