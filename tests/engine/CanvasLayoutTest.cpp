// Where UI objects land in the world: the canvas scaler, anchors and pivots, world positions set on
// UI objects, the camera's screen mapping and the grid layout.
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HeadlessHarness.h"

namespace ryn {
namespace {

// Builds small UI trees in a headless engine and compares where they land with worked-out numbers.
// Three spaces meet here: canvas pixels, world units with y up, and screen pixels with y down from
// the top-left corner. The camera shows 10 world units of height, so on a canvas 1920 pixels high,
// 192 pixels make one unit. Positions pass through several float conversions on the way, so points
// are compared per component within a tolerance.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// One screen and match value, with the canvas size expected from them in canvas pixels.
struct ScalerCase {
    int screenWidth, screenHeight;
    float match;
    Vec2 canvasSize;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScalerCase. Without it, a failing case would show the parameter as raw bytes.
inline void PrintTo(const ScalerCase& c, std::ostream* os) {
    *os << c.screenWidth << "x" << c.screenHeight << " match " << c.match;
}

class Scaler : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(Scaler, CanvasHeightSpansTheCameraWhateverTheScreen) {
    const ScalerCase c = GetParam();
    HeadlessHarness h({.screenWidth = c.screenWidth, .screenHeight = c.screenHeight});
    GameObject& root = h.GetEngine().CreateUIObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.matchWidthOrHeight = c.match;
    // No frame runs in this test, so the layout is applied by hand, after the match value is set.
    canvas.ApplyLayout();
    ExpectNear(canvas.CanvasSize(), c.canvasSize, 0.01f);
    // The canvas height always fills the camera's 10 units: a canvas 1440 pixels high has larger
    // units per pixel than one of 1920.
    EXPECT_NEAR(canvas.UnitsPerPixel(), 10 / c.canvasSize.y, 1e-7);
    // The top-right corner of the canvas is the top-right corner of the screen.
    GameObject& corner = h.GetEngine().CreateUIObject("corner", &root);
    // Both anchors on the parent's upper right corner, with no offset, put the object exactly on
    // that corner.
    corner.GetRectTransform()->anchorMin = corner.GetRectTransform()->anchorMax = {1, 1};
    const Vec2 screen = h.GetEngine().GetCamera().WorldToScreenPoint(corner.GetTransform().Position());
    ExpectNear(screen, {static_cast<float>(c.screenWidth), 0}, 0.01f);
}

// The reference layout is 1080 x 1920. Match 1 keeps its height: on 1080 x 2340 the width becomes
// 1080 * 1920 / 2340 = 886.15. Match 0 keeps its width: on 1536 x 2048 the height becomes 2048 *
// 1080 / 1536 = 1440.
INSTANTIATE_TEST_SUITE_P(Screens, Scaler,
                         ::testing::Values(ScalerCase{1080, 1920, 1, {1080, 1920}},
                                           ScalerCase{540, 960, 1, {1080, 1920}},
                                           ScalerCase{1080, 2340, 1, {886.15f, 1920}},
                                           ScalerCase{1080, 2340, 0, {1080, 2340}},
                                           ScalerCase{1536, 2048, 0, {1080, 1440}}));

TEST(RectLayout, AnchorsPivotsAndSizesFollowTheParentRect) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& canvas = e.CreateUIObject("Canvas");
    canvas.AddComponent<Canvas>();
    // World units per canvas pixel.
    const float u = 10.0f / 1920;

    GameObject& bar = e.CreateUIObject("TopBar", &canvas);
    RectTransform& barRect = *bar.GetRectTransform();
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    // sizeDelta is added to the span between the anchors. Across, they span the whole canvas, so 0
    // gives 1080; in height they coincide, so 300 is the height itself.
    barRect.sizeDelta = {0, 300};
    EXPECT_EQ(barRect.Size(), (Vec2{1080, 300}));
    // The position is that of the pivot, here the middle of the top edge: world y 5.
    ExpectNear(bar.GetTransform().Position().xy(), {0, 5});

    GameObject& pause = e.CreateUIObject("pause_menu", &bar);
    pause.GetRectTransform()->anchoredPosition = {-460, -150};
    // Anchored from the bar's centre, which sits 150 px below the top.
    ExpectNear(pause.GetTransform().Position().xy(), {-460 * u, 5 - 300 * u});

    // A node laid out from the bottom-left corner of the reference layout.
    GameObject& nodes = e.CreateUIObject("Nodes", &canvas);
    // The nodes' parent must cover the canvas, or an anchor of {0, 0} would not be the canvas's
    // bottom-left corner.
    nodes.GetRectTransform()->FillParent();
    GameObject& node = e.CreateUIObject("0", &nodes);
    node.GetRectTransform()->anchorMin = node.GetRectTransform()->anchorMax = {0, 0};
    node.GetRectTransform()->anchoredPosition = {540, 960};
    // {540, 960} is half of 1080 x 1920, the centre of the canvas and so the world's origin.
    ExpectNear(node.GetTransform().Position().xy(), {0, 0});
    ExpectNear(h.ReferencePointOf(node), {540, 960}, 0.01f);

    // Setting a world position on a UI object moves its anchored position.
    node.GetTransform().SetPosition({-5.2f, 1.6f, 90});
    // The offset is still counted from the bottom-left corner: 540 - 5.2 * 192 = -458.4 and 960 +
    // 1.6 * 192 = 1267.2.
    ExpectNear(node.GetRectTransform()->anchoredPosition, {540 - 5.2f / u, 960 + 1.6f / u}, 0.05f);
    EXPECT_NEAR(node.GetTransform().Position().z, 90, 1e-3);
}

TEST(RectLayout, ASceneBuilderReadsWorldPositionsUnderItsCanvasAlready) {
    HeadlessHarness h({.screenWidth = 540, .screenHeight = 960});
    Vec3 seen;
    h.GetEngine().RegisterScene("Play", [&seen](Engine& e) {
        GameObject& canvas = e.CreateUIObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& node = e.CreateUIObject("0", &canvas);
        node.GetRectTransform()->anchoredPosition = {192, -384};
        // The position is read inside the builder, right after the node is made, so it must be
        // correct without waiting for a later layout pass. The screen is half the reference size,
        // yet 192 canvas pixels are still one unit: {192, -384} gives {1, -2}.
        seen = node.GetTransform().Position();
    });
    ASSERT_TRUE(h.LoadScene("Play"));
    ExpectNear(seen.xy(), {1, -2});
}

TEST(Camera, ScreenPixelsMapToWorldUnitsWithYUp) {
    HeadlessHarness h({.screenWidth = 540, .screenHeight = 960});
    const Camera& camera = h.GetEngine().GetCamera();
    struct Case {
        Vec2 screen;
        Vec2 world;
    };
    // 960 screen pixels cover 10 units, so half the width is 270 * 10 / 960 = 2.8125. Screen y 0
    // is the top edge, world y 5.
    const Case cases[] = {
        {{270, 480}, {0, 0}}, {{0, 0}, {-2.8125f, 5}}, {{540, 960}, {2.8125f, -5}}, {{270, 0}, {0, 5}}};
    for (const Case& c : cases) {
        ExpectNear(camera.ScreenToWorldPoint(c.screen).xy(), c.world);
        ExpectNear(camera.WorldToScreenPoint({c.world, 0}), c.screen, 1e-3f);
    }
}

TEST(Grid, PlacesActiveChildrenRowByRowFromTheUpperLeft) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& grid = e.CreateUIObject("Levels20");
    grid.GetRectTransform()->sizeDelta = {1000, 1000};
    GridLayoutGroup& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {200, 150};
    layout.spacing = {50, 10};
    layout.paddingLeft = 25;
    layout.paddingTop = 40;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(&e.CreateUIObject(std::to_string(i), &grid));
    // An inactive child takes up no cell, so the later ones move up: cells[3] is third in order
    // and cells[5] fifth.
    cells[1]->SetActive(false);

    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        int index;     // into cells
        Vec2 topLeft;  // of the cell, in the grid's local space
    };
    // Measured from the grid's centre, its upper left corner is {-500, 500}, and the padding moves
    // the first cell to {-475, 460}. Steps are 200 + 50 = 250 across and 150 + 10 = 160 down. Four
    // cells need 950 of the 975 left beside the padding. With one fixed row the fifth cell stays
    // in that row, even though it runs past the grid's right edge.
    const Case cases[] = {
        {GridLayoutGroup::Constraint::Flexible, 0, 0, {-475, 460}},
        {GridLayoutGroup::Constraint::Flexible,
         0,
         5,
         {-475, 460 - 160}},  // 4 fit a row: the 5th active cell starts row 2
        {GridLayoutGroup::Constraint::FixedColumnCount, 2, 3, {-475, 460 - 160}},
        {GridLayoutGroup::Constraint::FixedRowCount, 1, 5, {-475 + 4 * 250, 460}},
    };
    for (const Case& c : cases) {
        layout.constraint = c.constraint;
        layout.constraintCount = c.count;
        // The changed constraint takes effect with the next frame's layout.
        h.RunFrames(1);
        const RectTransform& cell = *cells[static_cast<std::size_t>(c.index)]->GetRectTransform();
        EXPECT_EQ(cell.Size(), layout.cellSize);
        const Rect r = cell.LocalRect();
        // LocalRect is relative to the cell's own pivot, so its left and top edges are added to
        // the cell's position to get the corner in the grid's space.
        const Vec2 topLeft = cells[static_cast<std::size_t>(c.index)]->GetTransform().LocalPosition().xy() +
                             Vec2{r.x, r.y + r.height};
        ExpectNear(topLeft, c.topLeft, 1e-3f);
    }
}

}  // namespace
}  // namespace ryn
