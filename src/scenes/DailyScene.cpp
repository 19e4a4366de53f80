// Building the daily scene.
#include "scenes/DailyScene.h"

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "flow/DailyController.h"
#include "scenes/SceneFrame.h"

namespace ryn {

// Sets up the frame with the main menu as the scene to go to, then makes the text before the
// controller, because the controller, on an object of its own, is given a pointer to it.
void DailyScene::Build(Engine& engine) {
    const SceneFrameObjects frame = SceneFrame::Build(engine, {.sceneToGo = SceneNames::Main});
    GameObject& text = UiBuilder::TextObject(engine, "DailyPreparing", *frame.canvas, {.size = {1000, 120}},
                                             UiBuilder::Words{"DailyPreparing"},
                                             {.fontSize = 60, .color = frame.theme->text});
    engine.CreateObject("DailyController").AddComponent<DailyController>().preparing = &text;
}

}  // namespace ryn
