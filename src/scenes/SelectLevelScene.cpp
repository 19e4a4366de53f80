// Building the level selection and its page template.
#include "scenes/SelectLevelScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "flow/Progression.h"
#include "flow/SelectLevelController.h"
#include "scenes/PageDots.h"
#include "scenes/SceneFrame.h"
#include "scenes/SelectLayout.h"
#include "scenes/SelectScreenParts.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

using UiBuilder::Sign;

using namespace SelectLayout;

namespace {

// Builds the level selection screen and supplies the template for its pages. Build sets up the
// frame, back button, heading, paging row and dots, then hands the row and the heading to a
// SelectLevelController. The template turns an empty object into a grid of blank level buttons,
// whose children carry the names the controller declares. The buttons thus start with empty texts,
// a clear shade and a hidden lock, for the controller to fill in.
constexpr Color kNumberText = Color::FromBytes(50, 50, 50);
constexpr Color kMarkText = Color::FromBytes(50, 50, 50);

// Measured from the button's centre. The mark and the lock share this corner; the mark's box of 70
// reaches 62 + 35 = 97, just inside the button's half width of 100.
constexpr Vec2 kCornerMark{62, 62};
constexpr Color kLockGlyph{0.62f, 0.62f, 0.62f, 1};  // as the locked number, readable on the shade

// A small padlock in the button's corner, shown on locked levels.
void CornerLock(Engine& engine, GameObject& button) {
    // A ring serves as the shackle. The body is its child, centred 19 lower, which is the ring's
    // bottom edge, so it covers the lower part and leaves an arch above.
    GameObject& lock = UiBuilder::ImageObject(engine, std::string(SelectLevelController::kLockName), button,
                                              {.position = kCornerMark + Vec2{6, 4}, .size = {34, 38}},
                                              {.shape = ShapeKind::Ring, .color = kLockGlyph});
    lock.GetComponent<Image>()->ringThickness = 7;
    UiBuilder::ImageObject(engine, "LockBody", lock, {.position = {0, -19}, .size = {48, 34}},
                           {.shape = ShapeKind::RoundedRect, .color = kLockGlyph, .cornerRadius = 8});
    lock.SetActive(false);
}

// Button j: its face, then its shade, number, mark and lock, each found by its name.
void LevelButton(GameObject& page, int j) {
    // The children are found by name, so they must keep the SelectLevelController constants.
    // Creation order also sets the layers: the shade darkens the face but not the number, mark and
    // lock made after it.
    Engine& engine = page.GetEngine();
    GameObject& button = UiBuilder::ImageObject(
        engine, "LevelButton" + std::to_string(j), page, {.size = kLevelButtonSize},
        {.shape = ShapeKind::RoundedRect, .color = Colors::White, .cornerRadius = 40, .catchesTouches = true});
    UiBuilder::ImageObject(engine, std::string(SelectLevelController::kShadeName), button, {.size = kLevelButtonSize},
                           {.shape = ShapeKind::RoundedRect, .color = Color{0, 0, 0, 0}, .cornerRadius = 40});
    UiBuilder::TextObject(engine, std::string(SelectLevelController::kNumberName), button, {.size = kLevelButtonSize},
                          Sign{""}, {.fontSize = 76, .color = kNumberText, .bold = true});
    UiBuilder::TextObject(engine, std::string(SelectLevelController::kMarkName), button,
                          {.position = kCornerMark, .size = {70, 70}}, Sign{""},
                          {.fontSize = 58, .color = kMarkText, .bold = true});
    CornerLock(engine, button);
    // The controller adds the click: it names the level and plays the sound.
    UiBuilder::AddButton(button, {});
}

}  // namespace

Prefab SelectLevelScene::LevelPageTemplate() {
    // Captures nothing: the page object comes from whoever instantiates the template, and the
    // engine is reached through it.
    return [](GameObject& page) {
        UiBuilder::AddImage(page, {.color = Color{0, 0, 0, 0}});
        page.GetRectTransform()->SetSize(kPageSize);
        GridLayoutGroup& grid = page.AddComponent<GridLayoutGroup>();
        grid.cellSize = kLevelButtonSize;
        grid.spacing = kLevelButtonSpacing;
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = kLevelColumns;
        // Four buttons and three gaps: 4 * 200 + 3 * 46 = 938, which leaves a side padding of
        // (1080 - 938) / 2 = 71.
        const float gridWidth = kLevelColumns * kLevelButtonSize.x + (kLevelColumns - 1) * kLevelButtonSpacing.x;
        // Integer division, so kLevelsPerPage has to be a multiple of the columns; a partly filled
        // last row would not be counted and the grid would sit too low. Twenty levels give 5 rows,
        // a height of 1184 and a top padding of 78.
        const int rows = Progression::kLevelsPerPage / kLevelColumns;
        const float gridHeight = static_cast<float>(rows) * kLevelButtonSize.y +
                                 static_cast<float>(rows - 1) * kLevelButtonSpacing.y;
        grid.paddingLeft = (kPageSize.x - gridWidth) / 2;
        grid.paddingTop = (kPageSize.y - gridHeight) / 2;
        for (int j = 0; j < Progression::kLevelsPerPage; ++j) LevelButton(page, j);
    };
}

void SelectLevelScene::Build(Engine& engine) {
    const SceneFrameObjects frame = SceneFrame::Build(engine, {.sceneToGo = SceneNames::SelectWorld});
    GameObject& canvas = *frame.canvas;
    SelectScreenParts::BackButton(engine, canvas, *frame.theme, SceneNames::SelectWorld);
    GameObject& heading = SelectScreenParts::Heading(engine, canvas, *frame.theme, "");
    // World 1 is used when no current world has been stored.
    const int w = SecurePlayerPrefs::GetInt(RynData::dataCurrentWorld, 1);
    // A world without levels still gets one page, so the dots are never built for zero pages.
    const int pages = std::max(Progression::PageCount(RynData::LevelCountOfWorld(w)), 1);
    // The controller widens the row to its pages.
    const PagedRow paged = SelectScreenParts::PagedView(engine, canvas, "Levels", 1);
    PageDots::Build(engine, canvas, *frame.theme, paged, pages);

    SelectLevelController& controller = canvas.AddComponent<SelectLevelController>();
    controller.Levels = paged.row;
    controller.world = &heading;
}

}  // namespace ryn
