// Building the block play scene and setting its components' references.
#include "scenes/ZelPlayScene.h"

#include <optional>

#include "blockpuzzle/BlockColor.h"
#include "blockpuzzle/BlockController.h"
#include "blockpuzzle/BlockList.h"
#include "blockpuzzle/BoardObjects.h"
#include "blockpuzzle/GuideColorSelect.h"
#include "blockpuzzle/Zel_Loader.h"
#include "blockpuzzle/Zel_MenuController.h"
#include "blockrules/ZelNames.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "scenes/SceneFrame.h"
#include "scenes/SharedControls.h"
#include "scenes/ZelBoard.h"
#include "scenes/ZelClearPanels.h"
#include "scenes/ZelLayout.h"
#include "scenes/ZelPalette.h"
#include "settings/AudioManager.h"
#include "state/RynData.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

using namespace ZelLayout;

namespace {

// Assembles the play scene in code. Build makes the frame, the colour tables, the board and the
// menu controller; the helpers then add the controls under the canvas and return the objects that
// components must refer to. Button callbacks hold the menu controller by reference, so it has to
// exist before the bars are built. The returned pointers are copied into the menu, the loader and
// the block controller at the end, when the objects they name exist. Loader and block controller
// both sit on the board's object and work on the same BoardObjects.
UiBuilder::ButtonStyle Flat(const ThemePalette& theme, UiBuilder::Label label, float fontSize,
                            UiBuilder::ClickSound sound = AudioManager::ButtonSound) {
    // A caller that passes nullptr replaces the default AudioManager::ButtonSound, so the style
    // then carries no click sound. Label and sound are taken by value and moved on.
    return {.face = {.shape = ShapeKind::RoundedRect, .color = theme.buttonFill, .cornerRadius = 30},
            .label = std::move(label),
            .text = {.fontSize = fontSize, .color = theme.buttonGlyph, .bold = true},
            .sound = std::move(sound)};
}

// Carries the top bar's objects that Build and SetUpClear still need. The back button and the coin
// icon are left out, as no component gets a reference to them.
struct TopBarObjects {
    GameObject* level = nullptr;
    GameObject* coins = nullptr;
    GameObject* prev = nullptr;
    GameObject* next = nullptr;
    GameObject* hintDescription = nullptr;
};

// The callbacks capture the menu by reference and run long after this returns, so the menu
// component must live as long as these buttons.
TopBarObjects TopBar(Engine& engine, GameObject& canvas, const ThemePalette& theme, Zel_MenuController& menu) {
    TopBarObjects top;
    SharedControls::BackButton(engine, "Back", canvas, theme, UiBuilder::TopCenter, {kBackButtonX, kRow0Y},
                               [&menu] { menu.Back(); });
    top.level = &UiBuilder::TextObject(engine, "CurrentLevel", canvas,
                                       {.anchor = UiBuilder::TopCenter, .position = {0, kRow0Y}, .size = {300, 90}},
                                       Sign{""}, {.fontSize = 64, .color = theme.text, .bold = true});
    // The two step buttons mirror each other: the same offset with opposite signs keeps the level
    // text centred between them. Both pass nullptr as the sound.
    top.prev = &UiBuilder::ButtonObject(
        engine, "PrevLevel", canvas,
        {.anchor = UiBuilder::TopCenter, .position = {-kStepButtonX, kRow0Y}, .size = kStepButtonSize},
        Flat(theme, Sign{"\u25C0"}, 44, nullptr), [&menu] { menu.PrevLevel(); });
    top.next = &UiBuilder::ButtonObject(
        engine, "NextLevel", canvas,
        {.anchor = UiBuilder::TopCenter, .position = {kStepButtonX, kRow0Y}, .size = kStepButtonSize},
        Flat(theme, Sign{"\u25B6"}, 44, nullptr), [&menu] { menu.NextLevel(); });
    // Starts in a clear colour, so the object is active but its text cannot be seen. The menu and
    // the block controller both receive this same object, so a change made through one shows to
    // the other.
    top.hintDescription =
        &UiBuilder::TextObject(engine, std::string(ZelNames::kHintDescription), canvas,
                               {.anchor = UiBuilder::TopCenter, .position = {0, kRow1Y}, .size = {700, 70}},
                               Words{"ZelHintDescription"}, {.fontSize = 36, .color = Colors::Clear});
    // Common centre of the coin display: the icon sits 70 to its left and the number 40 to its
    // right, so changing this one value moves both together.
    const Vec2 coinAt{kCoinsX, kRow0Y};
    SharedControls::StarCoin(engine, "CoinIcon", canvas,
                             {.anchor = UiBuilder::TopCenter, .position = coinAt + Vec2{-70, 0}, .size = {74, 74}});
    top.coins =
        &UiBuilder::TextObject(engine, "NumHint", canvas,
                               {.anchor = UiBuilder::TopCenter, .position = coinAt + Vec2{40, 0}, .size = {150, 90}},
                               Sign{""}, {.fontSize = 60, .color = theme.text, .bold = true});
    return top;
}

// Makes the row from a table, so a button's place, text, sound and action are all settled by its
// entry.
void BottomButtons(Engine& engine, GameObject& canvas, const ThemePalette& theme, Zel_MenuController& menu) {
    struct Entry {
        const char* name;
        const char* key;
        UiBuilder::ClickSound sound;
        // A pointer to member lets one lambda serve every button; an action must therefore be a
        // Zel_MenuController method without arguments or result.
        void (Zel_MenuController::*action)();
    };
    // Table order is the order on screen from left to right.
    const Entry entries[] = {
        {"SelectLevel", "Levels", AudioManager::ButtonSound, &Zel_MenuController::SelectLevel},
        {"Reset", "Reset", nullptr, &Zel_MenuController::Reset},
        {"Hint", "Hint", AudioManager::ButtonSound, &Zel_MenuController::Hint},
        {"ChangeColorSet", "Colours", nullptr, &Zel_MenuController::ChangeColorSet},
        {"GetFullVersion", "FullGame", nullptr, &Zel_MenuController::GetFullVersion},
    };
    // Five buttons are centred by starting two spacings to the left: the centres fall at -2, -1,
    // 0, 1 and 2 times kButtonSpacing. Another entry would land at 3 and leave the row off centre
    // unless this start changes too.
    float x = -2 * kButtonSpacing;
    for (const Entry& e : entries) {
        // The action is copied into the lambda because e refers to the local table, which is gone
        // once this function returns.
        UiBuilder::ButtonObject(
            engine, e.name, canvas, {.anchor = UiBuilder::BottomCenter, .position = {x, kButtonY}, .size = kButtonSize},
            Flat(theme, Words{e.key}, 36, e.sound), [&menu, action = e.action] { (menu.*action)(); });
        x += kButtonSpacing;
    }
}

struct SwatchEntry {
    const char* name;
    std::optional<Block> step;  // none: the empty cell
};

// The image is made clear, and the step is handed to GuideColorSelect on the same object; an entry
// without a step stands for the empty cell.
GameObject& Swatch(Engine& engine, const SwatchEntry& entry, GameObject& parent, Vec2 position) {
    GameObject& swatch =
        UiBuilder::ImageObject(engine, entry.name, parent, {.position = position, .size = {kSwatch, kSwatch}},
                               {.shape = ShapeKind::RoundedRect, .color = Colors::Clear, .cornerRadius = 12});
    swatch.AddComponent<GuideColorSelect>().step = entry.step;
    return swatch;
}

// The sum legend: empty + 1 + 2 = 3, in the active colours.
void Legend(Engine& engine, GameObject& panel, const ThemePalette& theme) {
    // Names run one behind the steps: "0" goes with STEP1 and "2" with STEP3.
    const SwatchEntry swatches[] = {
        {"Map0", std::nullopt}, {"0", Block::STEP1}, {"1", Block::STEP2}, {"2", Block::STEP3}};
    const char* signs[] = {"+", "+", "="};
    const float y = -80;
    for (int i = 0; i < 4; ++i) {
        // The swatches land at x = -270, -90, 90 and 270, evenly about the panel's centre. Each
        // sign sits 90 further right, halfway to the next swatch: -180, 0 and 180.
        const float x = -270 + 180 * static_cast<float>(i);
        Swatch(engine, swatches[i], panel, {x, y});
        // There is one sign fewer than swatches; the test also keeps the index inside signs.
        if (i < 3) {
            UiBuilder::TextObject(engine, "Sign", panel, {.position = {x + 90, y}, .size = {80, 80}}, Sign{signs[i]},
                                  {.fontSize = 56, .color = theme.text, .bold = true});
        }
    }
}

// Both guide panels get the same position and size, so they lie on top of each other.
GameObject& GuidePanel(Engine& engine, GameObject& canvas, const ThemePalette& theme, const char* name,
                       const char* key) {
    GameObject& panel = UiBuilder::Object(
        engine, name, canvas, {.anchor = UiBuilder::TopCenter, .position = kGuidePosition, .size = kGuideSize});
    // The text is raised above the panel's centre, which leaves the lower part free for the row
    // that Legend places at y = -80.
    UiBuilder::TextObject(engine, "Text", panel, {.position = {0, 70}, .size = {kGuideSize.x, 150}}, Words{key},
                          {.fontSize = 40, .color = theme.text});
    return panel;
}

void SetUpLoader(Zel_Loader& loader, BoardObjects& objects, GameObject& loadFailed) {
    const ZelTemplates t = ZelBoard::Templates();
    loader.blockTemplate = t.block;
    loader.singleHintBlockTemplate = t.singleHintBlock;
    loader.singleBlockTemplate = t.singleBlock;
    loader.outlineBlockTemplate = t.outlineBlock;
    loader.singleShadowBlockTemplate = t.singleShadowBlock;
    // board and objects name the same thing in two forms: the game object and the BoardObjects
    // component on it.
    loader.board = &objects.GetGameObject();
    loader.objects = &objects;
    loader.loadFailedText = &loadFailed;
}

// Needs the finished clear panels and top bar, since it only copies their pointers.
void SetUpClear(BlockController& controller, BoardObjects& objects, const ZelClearObjects& clear,
                const TopBarObjects& top) {
    controller.objects = &objects;
    controller.Clear = clear.clear;
    controller.clearImage = clear.clearImage;
    controller.ClearMenu = clear.clearMenu;
    controller.Reward = clear.reward;
    // Pairs the reward object with the trigger name that ZelClearPanels defines; the same object
    // is also given as Reward above.
    controller.rewardCoin = {clear.reward, ZelClearPanels::kRewardTrigger};
    controller.particleBG = clear.particleBG;
    controller.particle1 = clear.particle1;
    controller.particle2 = clear.particle2;
    controller.hintDescription = top.hintDescription;
}

}  // namespace

void ZelPlayScene::Build(Engine& engine) {
    const SceneFrameObjects frame = SceneFrame::Build(engine, {.sceneToGo = SceneNames::Zel_Select});
    const ThemePalette& theme = *frame.theme;
    GameObject& canvas = *frame.canvas;

    GameObject& tables = engine.CreateObject("ZelTables");
    tables.AddComponent<BlockList>();
    ZelPalette::FillBlockColors(tables.AddComponent<BlockColor>());
    // The board colours are chosen from the theme in force at this moment; this call does not
    // follow a later change of theme.
    ZelPalette::FillMapColors(tables.AddComponent<MapColor>(), RynData::Theme);

    BoardObjects& objects = ZelBoard::Build(engine, canvas);
    GameObject& board = objects.GetGameObject();
    GameObject& menuObject = engine.CreateObject("Zel_MenuController");
    // Its references are still unset while the bars are built. That is enough, as the callbacks
    // are only stored now; the fields are filled further down in this method.
    Zel_MenuController& menu = menuObject.AddComponent<Zel_MenuController>();
    const TopBarObjects top = TopBar(engine, canvas, theme, menu);
    BottomButtons(engine, canvas, theme, menu);

    GameObject& tutorial = GuidePanel(engine, canvas, theme, "Tutorial1", "ZelTutorial");
    Legend(engine, tutorial, theme);
    // The tutorial starts fully transparent and lets touches through, while its object stays
    // active. The tip panel gets no such group.
    CanvasGroup& tutorialGroup = tutorial.AddComponent<CanvasGroup>();
    tutorialGroup.alpha = 0;
    tutorialGroup.blocksRaycasts = false;
    GameObject& tip = GuidePanel(engine, canvas, theme, "Tip", "ZelTip");

    GameObject& loadFailed = UiBuilder::TextObject(engine, "LoadFailed", canvas, {.size = {1000, 140}}, Sign{""},
                                                   {.fontSize = 56, .color = theme.text});
    // Built inactive; the loader receives it as loadFailedText.
    loadFailed.SetActive(false);

    // The two callbacks are told apart by position alone: first the next level, then the level
    // list.
    const ZelClearObjects clear =
        ZelClearPanels::Build(engine, canvas, theme, {[&menu] { menu.Next(); }, [&menu] { menu.SelectLevel(); }});

    menu.numHint = top.coins;
    menu.currentLevel = top.level;
    menu.tutorial1 = &tutorial;
    menu.tip = &tip;
    menu.prevLevelButton = top.prev;
    menu.nextLevelButton = top.next;
    menu.hintDescription = top.hintDescription;
    menu.objects = &objects;
    // Each component gets its references straight after it is added, within the same build step.
    SetUpLoader(board.AddComponent<Zel_Loader>(), objects, loadFailed);
    SetUpClear(board.AddComponent<BlockController>(), objects, clear, top);
}

}  // namespace ryn
