// Building the title scene.
#include "scenes/InitScene.h"

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "routing/FadeOut.h"
#include "flow/InitController.h"
#include "flow/StartupSteps.h"
#include "state/RynData.h"
#include "scenes/ConsentPanel.h"
#include "scenes/InitLayout.h"
#include "scenes/SceneFrame.h"
#include "scenes/TitleArt.h"
#include "settings/CamColorSelect.h"

namespace ryn {

using UiBuilder::Words;

namespace {

using namespace InitLayout;

constexpr Color kTitleInk = Color::FromBytes(50, 50, 50);

// The title picture: a white card with the art, the same in both themes. It waits hidden until the
// controller shows it opaque.
GameObject& TitleCard(Engine& engine, GameObject& canvas) {
    GameObject& card = UiBuilder::ImageObject(
        engine, "Title", canvas, {.position = kTitlePosition, .size = kTitleSize},
        {.shape = ShapeKind::RoundedRect, .color = WithAlpha(Colors::White, 0), .cornerRadius = kTitleCorner});
    TitleArt::Build(engine, card, "TitleArt", {0, 40}, 1.0f, kTitleInk, "TitleName");
    UiBuilder::TextObject(engine, "TitleCaption", card, {.position = {0, -330}, .size = {760, 80}},
                          Words{"ShareCaption"}, {.fontSize = 50, .color = kTitleInk});
    card.SetActive(false);
    return card;
}

}  // namespace

void InitScene::Build(Engine& engine) {
    // The first scene of a run is built before start-up has read the theme; it is drawn in the stored one.
    RynData::Theme = StartupSteps::StoredTheme();
    const SceneFrameObjects frame = SceneFrame::Build(engine);
    GameObject& canvas = *frame.canvas;
    // The title stands on the main menu's plain white or black, the colour the fade between them
    // also takes, so the start shows no step in the background.
    engine.CreateObject("Main Camera").AddComponent<CamColorSelect>();
    GameObject& title = TitleCard(engine, canvas);
    GameObject& consent = ConsentPanel::Build(engine, canvas, *frame.theme, [&engine](const std::string& scene) {
        FadeOut::LoadScene(engine, scene);
    });
    InitController& controller = engine.CreateObject("InitController").AddComponent<InitController>();
    controller.Title = &title;
    controller.AgreeTermsPrivacy = &consent;
}

}  // namespace ryn
