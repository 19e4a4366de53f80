// What a frame shows: items in hierarchy order in world units, canvas-group alpha multiplied in,
// inactive and fully faded subtrees left out, and a screenshot at the end of the frame.
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Text.h"

namespace ryn {
namespace {

// Checks which items a frame's draw list holds and when a screenshot receives that list. The first
// test calls BuildDrawList directly and inspects the items. The second goes through
// CaptureScreenshot, which only accepts the request, and RunFrames, which then passes the frame to
// the renderer. RecordingRenderer keeps each path and the latest item count and writes no image,
// so a test can tell when the save happened and what it covered.
class RecordingRenderer final : public Renderer {
public:
    void Present(const DrawList&) override {}
    bool SaveFrame(const DrawList& frame, const std::filesystem::path& png) override {
        saved.push_back(png);
        itemsSaved = frame.items.size();
        return true;
    }
    int PixelWidth() const override { return 1080; }
    int PixelHeight() const override { return 1920; }

    std::vector<std::filesystem::path> saved;
    std::size_t itemsSaved = 0;
};

TEST(DrawList, EmitsActiveObjectsInHierarchyOrderInWorldUnits) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    e.GetCamera().backgroundColor = Colors::White;
    GameObject& canvas = e.CreateUIObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = e.CreateUIObject("Panel", &canvas);
    // At 10 / 1920 world units per canvas unit this becomes 2 by 1, and the corner radius of 19.2
    // becomes 0.1.
    panel.GetRectTransform()->sizeDelta = {384, 192};
    Image& back = panel.AddComponent<Image>();
    back.shape = ShapeKind::RoundedRect;
    back.cornerRadius = 19.2f;
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    GameObject& label = e.CreateUIObject("Label", &panel);
    Text& text = label.AddComponent<Text>();
    text.SetText("3-12");
    text.fontSize = 96;
    // The label is a child of the faded panel, so its own alpha is multiplied by the group's: 0.5
    // * 0.5 = 0.25.
    text.color = {1, 1, 1, 0.5f};
    GameObject& hidden = e.CreateUIObject("Hidden", &canvas);
    hidden.AddComponent<Image>();
    hidden.SetActive(false);
    // This object is outside the canvas, so its points are already world units and come through
    // unscaled.
    GameObject& line = e.CreateObject("Edge_1_0");
    auto& renderer = line.AddComponent<LineRenderer>();
    renderer.SetPosition(0, {-1, 0, 0});
    renderer.SetPosition(1, {1, 2, 0});
    renderer.material = LineMaterial::Dotted;

    DrawList list;
    e.BuildDrawList(list);
    EXPECT_EQ(list.background, Colors::White);
    EXPECT_EQ(list.cameraHeight, 10);
    // Panel, label and line, in that order; the canvas draws nothing itself and the inactive image
    // is left out. The check is fatal because the items are indexed below.
    ASSERT_EQ(list.items.size(), 3u);
    const ShapeItem& shape = list.items[0].shape;
    EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Shape);
    EXPECT_EQ(shape.kind, ShapeKind::RoundedRect);
    EXPECT_NEAR(shape.size.x, 2, 1e-5);
    EXPECT_NEAR(shape.size.y, 1, 1e-5);
    EXPECT_NEAR(shape.cornerRadius, 0.1f, 1e-6);
    EXPECT_FLOAT_EQ(shape.color.a, 0.5f);
    EXPECT_EQ(list.items[1].kind, DrawItem::Kind::Text);
    EXPECT_EQ(list.items[1].text.text, "3-12");
    EXPECT_NEAR(list.items[1].text.fontSize, 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(list.items[1].text.color.a, 0.25f);
    EXPECT_EQ(list.items[2].kind, DrawItem::Kind::Line);
    EXPECT_EQ(list.items[2].line.to, (Vec2{1, 2}));
    EXPECT_EQ(list.items[2].line.material, LineMaterial::Dotted);

    label.SetAsFirstSibling();
    panel.SetAsLastSibling();
    group.alpha = 0;  // a faded group hides its whole subtree
    // The same list is filled again, so a count of 1 also shows that old items are dropped and not
    // added to.
    e.BuildDrawList(list);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Line);
}

TEST(DrawList, ScreenshotsAreTakenAtTheEndOfTheFrameOrRefusedWithoutARenderer) {
    HeadlessHarness h({.temporaryDataFolder = true});
    Engine& e = h.GetEngine();
    e.CreateUIObject("dot").AddComponent<Image>();
    // With no renderer set the request fails at once, and the log names the file.
    EXPECT_FALSE(e.CaptureScreenshot("varnok_ryn.png"));
    EXPECT_TRUE(h.Logged("varnok_ryn.png"));

    RecordingRenderer renderer;
    e.SetRenderer(&renderer);
    EXPECT_TRUE(e.CaptureScreenshot("varnok_ryn.png"));
    // Acceptance is not yet a save: nothing reaches the renderer until the frame ends.
    EXPECT_TRUE(renderer.saved.empty());
    h.RunFrames(1);
    ASSERT_EQ(renderer.saved.size(), 1u);
    // The bare file name is resolved against the harness's data folder, which is temporary in this
    // test.
    EXPECT_EQ(renderer.saved[0], h.DataFolder() / "varnok_ryn.png");
    EXPECT_EQ(renderer.itemsSaved, 1u);
    // The renderer is a local declared after the harness and so is destroyed first; clearing the
    // pointer keeps the engine from holding a dead object.
    e.SetRenderer(nullptr);
}

}  // namespace
}  // namespace ryn
