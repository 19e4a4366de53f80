// The pointer: which object a press hits, where each event goes, when a button clicks, and the 2D
// physics queries used while dragging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CircleCollider2D.h"
#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"

namespace ryn {
namespace {

// Remembers the events it gets, by kind, with the hit object's name.
class Board final : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    // Each entry is the kind of event, a space and the name of the object under the pointer, so
    // "down 1" is a press on the square named 1. One list for all three kinds also records their
    // order.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData& e) override { events.push_back("down " + Hit(e)); }
    void OnDrag(PointerEventData& e) override { events.push_back("drag " + Hit(e)); }
    void OnPointerUp(PointerEventData& e) override { events.push_back("up " + Hit(e)); }

private:
    // The name is that of the object hit, not of the object holding this component, so the entries
    // show which child an event came up from. With no object under the pointer it is "-".
    static std::string Hit(const PointerEventData& e) { return e.hitObject ? e.hitObject->Name() : "-"; }
};

// A canvas with a full-screen "Board" image and two overlapping 200 px squares at the centre.
class Pointer : public ::testing::Test {
protected:
    // Order matters here: both squares are children of the board, and "1" is made after "0", so it
    // is the later sibling and lies on top. Each covers x 440 to 640 and y 860 to 1060 in
    // reference units.
    Pointer() {
        Engine& e = h.GetEngine();
        canvas = &e.CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        board = &e.CreateUIObject("Board", canvas);
        board->GetRectTransform()->FillParent();
        board->AddComponent<Image>();
        handler = &board->AddComponent<Board>();
        lower = &Square("0");
        upper = &Square("1");
    }
    GameObject& Square(const char* name) {
        GameObject& o = h.GetEngine().CreateUIObject(name, board);
        o.GetRectTransform()->sizeDelta = {200, 200};
        o.AddComponent<Image>();
        return o;
    }
    // Tests give points in reference units, while the raycast wants screen pixels, hence the
    // conversion.
    GameObject* TopAt(Vec2 reference) {
        return h.GetEngine().GetEvents().RaycastTopmost(h.ReferenceToScreen(reference));
    }

    HeadlessHarness h;
    GameObject* canvas = nullptr;
    GameObject* board = nullptr;
    GameObject* lower = nullptr;
    GameObject* upper = nullptr;
    Board* handler = nullptr;
};

TEST_F(Pointer, RaycastPicksTheTopMostTargetAndSkipsNonTargets) {
    const Vec2 centre{540, 960};
    EXPECT_EQ(TopAt(centre), upper);
    upper->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(TopAt(centre), lower);
    // This moves "0" above "1". Making "1" a target again on the next line shows that sibling
    // order alone now decides between them.
    lower->SetAsLastSibling();
    upper->GetComponent<Image>()->raycastTarget = true;
    EXPECT_EQ(TopAt(centre), lower);
    // The image on "0" is still a target. The group on the same object is what lets the ray
    // through to "1".
    lower->AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(TopAt(centre), upper);
    upper->SetActive(false);
    EXPECT_EQ(TopAt(centre), board);
    // y 1300 is above both squares, which end at 1060, so just the board is there.
    EXPECT_EQ(TopAt({540, 1300}), board);
    board->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(TopAt({540, 1300}), nullptr);
    // A transparent image still catches the pointer, as a touch surface must.
    board->GetComponent<Image>()->raycastTarget = true;
    board->GetComponent<Image>()->color = Colors::Clear;
    EXPECT_EQ(TopAt({540, 1300}), board);
}

TEST_F(Pointer, LaterRootCanvasesWithHigherSortingOrderAreOnTop) {
    Engine& e = h.GetEngine();
    GameObject& overlay = e.CreateUIObject("Overlay");
    overlay.AddComponent<Canvas>().sortingOrder = 10;
    GameObject& cover = e.CreateUIObject("Cover", &overlay);
    cover.AddComponent<Image>();
    // As first sibling the overlay would lie below the fixture's canvas if sibling order decided.
    // Its sorting order of 10 has to win over that.
    overlay.SetAsFirstSibling();
    EXPECT_EQ(TopAt({540, 960}), &cover);
    // Now the sorting order is below that of the fixture's canvas, so the same point reaches
    // square "1" again.
    overlay.GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(TopAt({540, 960}), upper);
}

TEST_F(Pointer, EventsBubbleToTheNearestHandlerAndUpGoesToThePress) {
    h.Press(Vec2{540, 960});
    // Two even steps from y 960 to 1400 stop at 1180 and 1400. Both are beyond the square's top
    // edge at 1060, so both drags report the board as the object hit.
    h.DragTo(Vec2{540, 1400}, 2);
    h.Release();
    // Square "1" has no handler, so its press went up to its parent, the board. The last entry
    // names the object under the finger at release, not the one pressed.
    EXPECT_EQ(handler->events, (std::vector<std::string>{"down 1", "drag Board", "drag Board", "up Board"}));
}

TEST_F(Pointer, SmallMovesStayBelowTheDragThreshold) {
    h.Press(Vec2{540, 960});
    // The move is 2 units on each axis, about 2.8 in all. No drag is sent, and the release still
    // reports the square.
    h.DragTo(Vec2{542, 962}, 1);
    h.Release();
    EXPECT_EQ(handler->events, (std::vector<std::string>{"down 1", "up 1"}));
}

TEST_F(Pointer, APressOnNothingSendsNothing) {
    // y 1700 is outside both squares, so with the board no longer a target there is nothing left
    // to hit.
    board->GetComponent<Image>()->raycastTarget = false;
    h.Tap(Vec2{540, 1700});
    EXPECT_TRUE(handler->events.empty());
}

TEST_F(Pointer, ButtonClicksOnDownAndUpOverItWhileInteractable) {
    Button& button = upper->AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });

    struct Case {
        const char* what;
        Vec2 down, up;
        bool interactable, groupInteractable;
        int clicks;
    };
    const Case cases[] = {
        {"tap on it", {540, 960}, {540, 960}, true, true, 1},
        {"lifted beside it", {540, 960}, {540, 1400}, true, true, 0},
        {"pressed beside it", {540, 1400}, {540, 960}, true, true, 0},
        {"not interactable", {540, 960}, {540, 960}, false, true, 0},
        {"group not interactable", {540, 960}, {540, 960}, true, false, 0},
    };
    // The group sits on the canvas, two levels above the button, so the last case shows that an
    // ancestor's group can switch the button off.
    CanvasGroup& group = canvas->AddComponent<CanvasGroup>();
    for (const Case& c : cases) {
        clicks = 0;
        button.interactable = c.interactable;
        group.interactable = c.groupInteractable;
        h.Press(c.down);
        // For the taps this moves to the point already pressed, so one sequence serves every row.
        h.DragTo(c.up, 1);
        h.Release();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
    // The last case leaves the group not interactable, yet this returns true: the result does not
    // say that a button clicked. An unknown name returns false.
    EXPECT_TRUE(h.Tap("1"));
    EXPECT_FALSE(h.Tap("no such button"));
}

TEST_F(Pointer, DraggingAScrollViewTakesTheClickAwayFromTheButtonUnderTheFinger) {
    Engine& e = h.GetEngine();
    GameObject& view = e.CreateUIObject("ScrollView", board);
    view.GetRectTransform()->sizeDelta = {1080, 400};
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = e.CreateUIObject("Worlds", &view);
    content.GetRectTransform()->sizeDelta = {3240, 400};
    // Half the content is 1620 wide, so with its centre at 1080 its left edge is at -540, the same
    // as the view's.
    content.GetRectTransform()->anchoredPosition = {1080, 0};  // left edges together
    scroll.content = &content;
    GameObject& page = e.CreateUIObject("Page", &content);
    page.GetRectTransform()->sizeDelta = {600, 300};
    // Relative to the view the page is centred at 1080 - 1080 = 0, so it covers x 240 to 840 and
    // lies under the first press.
    page.GetRectTransform()->anchoredPosition = {-1080, 0};
    page.AddComponent<Image>();
    int clicks = 0;
    page.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    // Without inertia the content stays where the finger leaves it, which makes the exact
    // positions below possible.
    scroll.inertia = false;
    h.RunFrames(1);

    h.Press(Vec2{540, 960});
    h.DragTo(Vec2{240, 960}, 3);
    h.Release();
    // The page moved 300 to the left with the finger, so the release is still over the same
    // button. Only the drag can have cancelled the click.
    EXPECT_EQ(clicks, 0);
    // 1080 - 300 = 780: the whole finger movement counts, with nothing lost to the drag threshold.
    EXPECT_NEAR(content.GetRectTransform()->anchoredPosition.x, 780, 0.5);

    h.Press(Vec2{100, 960});
    // Unclamped, the 800 to the right would put the content at 780 + 800 = 1580.
    h.DragTo(Vec2{900, 960}, 3);  // past the left end: clamped
    h.Release();
    EXPECT_NEAR(content.GetRectTransform()->anchoredPosition.x, 1080, 0.5);
    EXPECT_NEAR(scroll.NormalizedPosition().x, 0, 1e-4);
    // Normalized x runs from 0 at the left end to 1 at the right. The content can travel 3240 -
    // 1080 = 2160, so 1 gives 1080 - 2160 = -1080.
    scroll.SetNormalizedPosition({1, 0});
    EXPECT_NEAR(content.GetRectTransform()->anchoredPosition.x, -1080, 0.5);

    // The view outlives a content that scene code replaced: it stops scrolling, it does not crash.
    e.Destroy(&content);
    h.Press(Vec2{540, 960});
    h.DragTo(Vec2{240, 960}, 3);
    h.Release();
    h.RunFrames(2);
    EXPECT_EQ(scroll.NormalizedPosition(), (Vec2{0, 0}));
}

TEST(Physics, RaycastHitsCollidersOnTheMaskedLayersOnly) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& node = e.CreateObject("3");
    node.SetLayer(LayerMask::NameToLayer("Node"));
    node.GetTransform().SetPosition({1, 1, 0});
    node.AddComponent<CircleCollider2D>().radius = 0.5f;
    GameObject& map = e.CreateObject("MapBG_0_0");
    map.SetLayer(LayerMask::Map);
    map.GetTransform().SetPosition({-1, 0, 0});
    map.GetTransform().SetLocalRotation(45);
    map.AddComponent<BoxCollider2D>().size = {2, 1};

    // A mask has one bit per layer, unlike the layer index that SetLayer takes.
    const int nodes = LayerMask::GetMask({"Node"});
    struct Case {
        Vec2 point;
        int mask;
        const char* hit;  // nullptr: nothing
    };
    // From the circle's centre, (1.3, 1.3) is about 0.42 away and (1.4, 1.4) about 0.57, against a
    // radius of 0.5. Both are inside its bounding square, so a bounds test alone would fail. For
    // the box, (-0.1, 0) is the reverse of the row before it: inside the unturned box, but about
    // 0.64 across the turned one, whose half height is 0.5.
    const Case cases[] = {
        {{1.3f, 1.3f}, nodes, "3"},
        {{1.4f, 1.4f}, nodes, nullptr},  // outside the radius
        {{-1, 0}, nodes, nullptr},       // a box, not on the mask
        {{-1, 0}, LayerMask::GetMask({"Map"}), "MapBG_0_0"},
        {{-0.4f, 0.6f}, LayerMask::Everything, "MapBG_0_0"},  // only inside once the box is turned
        {{-0.1f, 0}, LayerMask::Everything, nullptr},
    };
    for (const Case& c : cases) {
        // A zero direction makes the ray a point query: it finds the collider that contains the
        // point.
        const RaycastHit2D hit = e.GetPhysics().Raycast(c.point, {0, 0}, 1, c.mask);
        EXPECT_EQ(hit ? hit.object->Name() : std::string("none"), c.hit ? c.hit : "none")
            << c.point.x << "," << c.point.y;
    }
    // The ray goes up from y -2 and meets the bottom of the circle at y 0.5, so the distance is
    // 2.5. With a limit of 2 it ends at y 0, short of the circle.
    const RaycastHit2D ray = e.GetPhysics().Raycast({1, -2}, {0, 1}, 5, nodes);
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray.distance, 2.5f, 1e-4);
    EXPECT_FALSE(e.GetPhysics().Raycast({1, -2}, {0, 1}, 2, nodes));
    node.SetActive(false);
    EXPECT_FALSE(e.GetPhysics().Raycast({1, 1}, {0, 0}, 1, nodes));
    e.Destroy(&map);
    // The query comes after a whole frame, so this does not promise that a destroyed object's
    // collider is gone at once.
    h.RunFrames(1);
    EXPECT_FALSE(e.GetPhysics().Raycast({-1, 0}, {0, 0}, 1));
    // An unknown layer name gives -1, which is not a usable layer index.
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
}

}  // namespace
}  // namespace ryn
