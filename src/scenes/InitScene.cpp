// Building the title scene.
#include "scenes/InitScene.h"

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "flow/InitController.h"
#include "flow/StartupSteps.h"
#include "routing/FadeOut.h"
#include "scenes/ConsentPanel.h"
#include "scenes/InitLayout.h"
#include "scenes/SceneFrame.h"
#include "scenes/TitleArt.h"
#include "state/RynData.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Words;

namespace {

using namespace InitLayout;

// The title picture: a white card with the art, the same in both themes (so in the white theme's
// ink). It waits hidden until the controller shows it opaque.
GameObject& TitleCard(Engine& engine, GameObject& canvas) {
    const Color ink = ThemePalette::For(THEME::WHITE).panelText;
    GameObject& card = UiBuilder::ImageObject(
        engine, "Title", canvas, {.position = kTitlePosition, .size = kTitleSize},
        {.shape = ShapeKind::RoundedRect, .color = WithAlpha(Colors::White, 0), .cornerRadius = kTitleCorner});
    TitleArt::Build(engine, card, "TitleArt", {0, 40}, 1.0f, ink, "TitleName");
    UiBuilder::TextObject(engine, "TitleCaption", card, {.position = {0, -330}, .size = {760, 80}},
                          Words{"ShareCaption"}, {.fontSize = 50, .color = ink});
    card.SetActive(false);
    return card;
}

}  // namespace

void InitScene::Build(Engine& engine) {
    // The first scene of a run is built before start-up has read the theme; it is drawn in the stored one.
    RynData::Theme = StartupSteps::StoredTheme();
    // The title stands on the main menu's plain white or black, the colour the fade between them
    // also takes, so the start shows no step in the background.
    const SceneFrameObjects frame = SceneFrame::Build(engine, {.background = &ThemePalette::plainBackground});
    GameObject& canvas = *frame.canvas;
    GameObject& title = TitleCard(engine, canvas);
    GameObject& consent = ConsentPanel::Build(
        engine, canvas, *frame.theme, [&engine](const std::string& scene) { FadeOut::LoadScene(engine, scene); });
    InitController& controller = engine.CreateObject("InitController").AddComponent<InitController>();
    controller.Title = &title;
    controller.AgreeTermsPrivacy = &consent;
}

}  // namespace ryn
