// Building the play scene and setting its components' references.
#include "scenes/PlayScene.h"

#include <memory>
#include <utility>

#include "economy/AdManager.h"
#include "economy/HintController.h"
#include "economy/PlayBanner.h"
#include "economy/RewardAdController.h"
#include "economy/SolutionController.h"
#include "economy/StarRewardinGame.h"
#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "flow/AndroidBackButtonCtrl.h"
#include "flow/ClearController.h"
#include "flow/PauseController.h"
#include "linepuzzle/ColorSet.h"
#include "linepuzzle/DeadEndWatch.h"
#include "linepuzzle/GameController.h"
#include "linepuzzle/Loader.h"
#include "linepuzzle/MapData.h"
#include "linerules/BoardStyle.h"
#include "scenes/BoardPieces.h"
#include "scenes/BoardTemplates.h"
#include "scenes/BottomButtons.h"
#include "scenes/HelpPopups.h"
#include "scenes/InstructionTexts.h"
#include "scenes/PausePanel.h"
#include "scenes/PlayBoard.h"
#include "scenes/PlayLayout.h"
#include "scenes/ResultsPanel.h"
#include "scenes/SceneFrame.h"
#include "scenes/SettingsPanel.h"
#include "scenes/SharePicture.h"
#include "scenes/ThemePopUp.h"
#include "scenes/TopBar.h"
#include "settings/LanguageController.h"
#include "settings/SettingsController.h"
#include "state/OwnLevel.h"
#include "state/DailyPlay.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

namespace {

// The pointer line takes the stroke's colour, opaque, on a band in the board's colour: it must stand
// out in every look, also where it crosses nodes, edges and the stroke itself.
int StrokeColorIndex() {
    // The stroke's colour depends on two settings, the black theme and the colour-blind mode, both
    // read from RynData at the moment of the call.
    return SegmentColorIndex(SegmentKind::Stroke, {RynData::Theme == THEME::BLACK, RynData::isColorBlind});
}

// Hands the controller the objects that PlayBoard::Build made. The loader shares some of them,
// namely the green arrow, the purple counter and the magenta signs, so both components must be
// given the same board.
void SetUpBoardDrawing(GameController& game, const PlayBoardObjects& board) {
    game.strokeContainer = board.strokeContainer;
    game.segmentTemplate = BoardTemplates::Segment();
    game.greenArrow = board.signs.greenArrow;
    game.nodePurpleCounter = board.labels.purpleCounter;
    game.magentaO = board.signs.magentaO;
    game.magentaX = board.signs.magentaX;
    game.current_selected = board.markers.currentSelected;
    // Each effect is an object paired with the name of the trigger that starts its burst; both
    // effects use the same trigger name.
    game.selected_effect = {board.markers.selectedEffect, BoardPieces::kBurstTrigger};
    game.warp_effect = {board.markers.warpEffect, BoardPieces::kBurstTrigger};
    game.hint = board.markers.hint;
    game.solution = board.markers.solution;
    game.pointer = board.pointer;
    game.start_label = board.labels.startLabel;
    game.pointerLineContainer = board.pointerLineContainer;
    game.boardSurface = board.surface;
    // The template is made with these colours once, while the scene is built: the stroke's colour
    // for the line and the background for the band around it.
    game.pointerLineTemplate =
        BoardTemplates::PointerLine(ColorSet::Edge(StrokeColorIndex()), ThemePalette::Current().background);
}

// Needs the top bar and the results panel, so it runs after both are built.
void SetUpLevelPlay(GameController& game, GameObject& canvas, const TopBarObjects& top, GameObject& results) {
    game.canvas = &canvas;
    game.Level = top.level;
    game.numStarCoin = top.numStarCoin;
    game.pause_menu = top.pauseButton;
    game.starcoin_menu = top.starCoinMenu;
    // Two different triggers aimed at the same results object: one for the stars, one for the
    // panel's settling.
    game.clearMenu = {&results, ClearController::kSetStar};
    game.clearSettle = {&results, ResultsPanel::kSettleTrigger};
}

// The hint and solution controllers are captured as copied pointers, because `help` refers to a
// local of Build that is gone when a button is pressed. `game` is a component of the board's root,
// so holding a reference to it is enough. The order of the four actions must match the fields of
// BottomButtonActions: hint, solution, reset, undo.
BottomButtonActions ButtonActions(GameController& game, const HelpPopupObjects& help) {
    return {[hint = help.hint] { hint->HintMenu(); }, [solution = help.solution] { solution->SolutionMenu(); },
            [&game] { game.Reset(); }, [&game] { game.Undo(); }};
}

// The service start, the banner while the screen is up, and the rewarded videos the screen sells.
void Advertising(Engine& engine) {
    // An object of its own, apart from the canvas and the board, holds the three advertising
    // components.
    GameObject& ads = engine.CreateObject("AdManager");
    ads.AddComponent<AdManager>();
    ads.AddComponent<PlayBanner>();
    ads.AddComponent<RewardAdController>();
}

// The note sits between the board's lowest nodes and the button row.
void SetUpDeadEndWatch(Engine& engine, DeadEndWatch& watch, GameObject& canvas, const ThemePalette& theme,
                       GameObject& undoButton) {
    watch.undoButton = &undoButton;
    GameObject& note = UiBuilder::TextObject(engine, "DeadEndNote", canvas,
                                             {.anchor = UiBuilder::BottomCenter,
                                              .position = PlayLayout::kDeadEndNotePosition,
                                              .size = PlayLayout::kDeadEndNoteSize},
                                             Words{DeadEndWatch::kNoteKey}, {.fontSize = 38, .color = theme.text});
    // Inactive from the start, so the level opens without the note; the watch receives it to show
    // later.
    note.SetActive(false);
    watch.note = &note;
}

// Built inactive and without words of its own; it reaches the loader through
// PlayBoard::SetUpLoader.
GameObject& LoadFailedText(Engine& engine, GameObject& canvas, const ThemePalette& theme) {
    GameObject& text = UiBuilder::TextObject(engine, "LoadFailed", canvas, {.size = {1000, 120}}, Sign{""},
                                             {.fontSize = 56, .color = theme.text, .bold = true});
    text.SetActive(false);
    return text;
}

}  // namespace

// The steps are ordered by what they need. The board comes first, since the loader and controller
// sit on its root; the top bar precedes the help pop-ups and the results, which take its coin
// display; the help pop-ups precede the bottom buttons, whose actions call them; the settings come
// near the end, so they lie on top.
void PlayScene::Build(Engine& engine) {
    // Chooses where the back button leads. An own level goes back to the scene it names, and this
    // is tested first, so it wins even if a daily level is also active. A daily level returns to
    // the main menu, any other to the level selection.
    const SceneFrameObjects frame = SceneFrame::Build(
        engine, {.sceneToGo = OwnLevel::playing   ? OwnLevel::returnScene
                              : DailyPlay::Active ? SceneNames::Main
                                                  : SceneNames::SelectLevel,
                 .keepsOwnLevel = true});
    const ThemePalette& theme = *frame.theme;
    GameObject& canvas = *frame.canvas;
    const PlayBoardObjects board = PlayBoard::Build(engine, canvas, theme);
    board.root->AddComponent<MapData>();
    GameObject& loadFailed = LoadFailedText(engine, canvas, theme);
    Loader& loader = board.root->AddComponent<Loader>();
    PlayBoard::SetUpLoader(loader, board, &loadFailed);
    GameController& game = board.root->AddComponent<GameController>();
    // Reads the restart flag and clears it in one step, so both components get the same value and
    // the next build finds false unless the flag is set again. Reading it twice would give the
    // second component false.
    loader.atOnce = game.atOnce = std::exchange(RynData::RestartAtOnce, false);
    SetUpBoardDrawing(game, board);
    InstructionTexts::Build(engine, canvas);

    // The settings panel is built last, so it lies over the pause pop-up; the button finds it then.
    auto settings = std::make_shared<SettingsController*>(nullptr);
    // The lambda shares ownership of the pointer's cell, which therefore outlives Build. While the
    // cell is still null, a press does nothing.
    PauseController& pause = PausePanel::Build(engine, canvas, theme, [settings] {
        if (*settings) (*settings)->Settings();
    });
    frame.back->SetPanel(PopupId::Pause, pause.GetGameObject());
    // The reference is to the controller component, not to a local, so the button may use it after
    // Build returns.
    const TopBarObjects top = TopBar::Build(engine, canvas, theme, [&pause] { pause.Pause(); });
    const HelpPopupObjects help = HelpPopups::Build(engine, canvas, theme, *board.root, *top.numStarCoin);
    frame.back->SetPanel(PopupId::Hint, help.hint->GetGameObject());
    frame.back->SetPanel(PopupId::Solution, help.solution->GetGameObject());
    const BottomButtonObjects buttons = BottomButtons::Build(engine, canvas, theme, ButtonActions(game, help));
    // Needs the undo button, hence its place after the bottom buttons, although the watch itself
    // sits on the board's root.
    SetUpDeadEndWatch(engine, board.root->AddComponent<DeadEndWatch>(), canvas, theme, *buttons.undo);
    // Built before the bars whose buttons open them, the pop-ups move in front of the play screen.
    help.hint->GetGameObject().SetAsLastSibling();
    help.solution->GetGameObject().SetAsLastSibling();
    // Moved last of the three, so the pause pop-up lies over the hint and solution pop-ups. The
    // results, theme and settings panels are built afterwards and so lie in front of it.
    pause.GetGameObject().SetAsLastSibling();
    // Built before the results panel, which takes the picture as an argument.
    GameObject& sharePicture = SharePicture::Build(engine, canvas);
    GameObject& results = ResultsPanel::Build(engine, canvas, theme, sharePicture, *top.numStarCoin);
    SetUpLevelPlay(game, canvas, top, results);
    ThemePopUp::Build(engine, canvas);
    const SettingsPanelObjects panels = SettingsPanel::Build(engine, canvas);
    *settings = panels.settings;
    // The back button can learn of the settings and language panels no earlier than here, because
    // they have just been created.
    frame.back->SetPanel(PopupId::Settings, panels.settings->GetGameObject());
    frame.back->SetPanel(PopupId::Language, panels.language->GetGameObject());
    game.HintMenu = &help.hint->GetGameObject();
    // The free-coins object is paired with the name of the trigger to send it, as with the results
    // panel above.
    game.StarRewardinGame = {&help.freeCoins->GetGameObject(), StarRewardinGame::kStopCheck};
    Advertising(engine);
}

}  // namespace ryn
