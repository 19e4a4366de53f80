// Building the world selection.
#include "scenes/SelectWorldScene.h"

#include "engine/Engine.h"
#include "flow/SelectWorldController.h"
#include "scenes/PageDots.h"
#include "scenes/SceneFrame.h"
#include "scenes/SelectScreenParts.h"
#include "scenes/WorldPage.h"
#include "state/RynData.h"
#include "state/SceneNames.h"

namespace ryn {

// Builds the world selection from the shared select-screen parts: frame, back button, heading,
// paging view and page dots, then one page for each world. The controller is added and given the
// row and scroll view before the loop, because WorldPage::Build takes it by reference for every
// page. The same world count sizes the view, the dots and the loop, so the three stay in step.
void SelectWorldScene::Build(Engine& engine) {
    const SceneFrameObjects frame = SceneFrame::Build(engine, {.sceneToGo = SceneNames::Main});
    GameObject& canvas = *frame.canvas;
    SelectScreenParts::BackButton(engine, canvas, *frame.theme, SceneNames::Main);
    SelectScreenParts::Heading(engine, canvas, *frame.theme, "SelectWorldTitle");
    const PagedRow paged = SelectScreenParts::PagedView(engine, canvas, "Worlds", RynData::_num_World);
    PageDots::Build(engine, canvas, *frame.theme, paged, RynData::_num_World);

    SelectWorldController& controller = canvas.AddComponent<SelectWorldController>();
    controller.Worlds = paged.row;
    controller.ScrollView = paged.view;
    // Worlds count from 1 while the view's pages count from 0, so world 1 is built first, for page
    // 0.
    for (int world = 1; world <= RynData::_num_World; ++world) {
        WorldPage::Build(engine, *paged.row, *frame.theme, world, controller);
    }
}

}  // namespace ryn
