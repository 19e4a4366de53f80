// The object tree: component lookup order, messages, finding, parenting and weak references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace ryn {
namespace {

// Builds small object trees in a headless engine and checks what lookups, messages, reparenting
// and prefabs make of them. Components that carry a name serve as markers: a lookup returns them
// as a list, and turning that list into strings lets one comparison check both membership and
// order. The tree fixture is rebuilt for each of its tests, so they may reorder or deactivate its
// objects freely; the other tests start from an engine of their own. Destruction takes effect when
// a frame runs, so tests that destroy an object must advance the harness before expecting weak
// references to be empty.
class Named final : public Component {
public:
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string name;
};

// Keeps the order of the lookup result, since the order is what most callers compare.
std::vector<std::string> Names(const std::vector<Named*>& found) {
    std::vector<std::string> out;
    for (const Named* n : found) out.push_back(n->name);
    return out;
}

// root(r1, r2) -> a(a1) -> a.x(ax1); root -> b(b1) -> b.y(by1, inactive); root -> c(c1)
class Tree : public ::testing::Test {
protected:
    Tree() {
        Engine& e = h.GetEngine();
        root = &e.CreateObject("root");
        root->AddComponent<Named>("r1");
        // Placed between the two markers so that lookups must skip a component of another type and
        // still return "r1" before "r2". It is also the one Image in the tree, which the upward
        // and downward searches should find.
        root->AddComponent<Image>();
        root->AddComponent<Named>("r2");
        GameObject& a = e.CreateObject("a", root);
        a.AddComponent<Named>("a1");
        e.CreateObject("x", &a).AddComponent<Named>("ax1");
        GameObject& b = e.CreateObject("b", root);
        b.AddComponent<Named>("b1");
        GameObject& y = e.CreateObject("y", &b);
        y.AddComponent<Named>("by1");
        // Switched off after its component is added, so "by1" exists but appears just in lookups
        // that ask for inactive objects.
        y.SetActive(false);
        e.CreateObject("c", root).AddComponent<Named>("c1");
    }
    HeadlessHarness h;
    GameObject* root = nullptr;
};

TEST_F(Tree, ComponentsInChildrenAreDepthFirstSelfFirst) {
    EXPECT_EQ(Names(root->GetComponentsInChildren<Named>()),
              (std::vector<std::string>{"r1", "r2", "a1", "ax1", "b1", "c1"}));
    EXPECT_EQ(Names(root->GetComponentsInChildren<Named>(true)),
              (std::vector<std::string>{"r1", "r2", "a1", "ax1", "b1", "by1", "c1"}));
    // Moving "c" to the front changes the order of the branches, while the root's own components
    // still come first.
    root->FindChild("c")->SetAsFirstSibling();
    EXPECT_EQ(Names(root->GetComponentsInChildren<Named>()),
              (std::vector<std::string>{"r1", "r2", "c1", "a1", "ax1", "b1"}));
    EXPECT_EQ(root->GetComponentInChildren<Image>(), root->GetComponent<Image>());
    // The search climbs from "x" through "a", neither of which has an Image, up to the root.
    EXPECT_EQ(root->FindChild("a/x")->GetComponentInParent<Image>(), root->GetComponent<Image>());
}

TEST_F(Tree, FindSeesActiveObjectsOnlyAndFindChildSeesAll) {
    Engine& e = h.GetEngine();
    // Find takes a bare name and searches the whole scene, while FindChild follows a path from the
    // object it is called on. That is how the inactive "y" stays reachable as "b/y".
    EXPECT_EQ(e.Find("x"), root->FindChild("a/x"));
    EXPECT_EQ(e.Find("y"), nullptr);
    EXPECT_NE(root->FindChild("b/y"), nullptr);
    EXPECT_EQ(root->FindChild("b/nothing"), nullptr);
    root->FindChild("c")->SetTag("Player");
    EXPECT_EQ(e.FindWithTag("Player"), root->FindChild("c"));
    // Switching off "b" also removes "b1" from the default lookup, although nothing was changed on
    // the component itself.
    root->FindChild("b")->SetActive(false);
    EXPECT_EQ(e.Find("b"), nullptr);
    EXPECT_EQ(Names(root->GetComponentsInChildren<Named>()), (std::vector<std::string>{"r1", "r2", "a1", "ax1", "c1"}));
}

TEST(Messages, ReachEveryHandlerOfThatNameAndNothingElseHappens) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& panel = e.CreateObject("ClearMenu");
    auto& first = panel.AddComponent<Named>("first");
    auto& second = panel.AddComponent<Named>("second");
    int stars = 0, resets = 0;
    // Two components of one object register the same message, so a single send must raise the
    // counter by two. The separate "Reset" counter shows that other messages are left alone.
    first.RegisterMessage("SetStar", [&stars] { ++stars; });
    second.RegisterMessage("SetStar", [&stars] { ++stars; });
    second.RegisterMessage("Reset", [&resets] { ++resets; });

    e.SendMessage(&panel, "SetStar");
    EXPECT_EQ(stars, 2);
    EXPECT_EQ(resets, 0);

    struct Case {
        const char* what;
        GameObject* target;
        const char* message;
    };
    // Sending to nobody is allowed: a null target, a failed Find and an unknown message each pass
    // without effect, so callers need no check of their own.
    const Case harmless[] = {
        {"null object", nullptr, "SetStar"},
        {"missing object", e.Find("StarRewardinGame"), "StopCheck"},
        {"no such handler", &panel, "StopCheck"},
    };
    for (const Case& c : harmless) e.SendMessage(c.target, c.message);
    EXPECT_EQ(stars, 2);

    // The weak reference is needed from here on, because the plain reference to the panel must not
    // be used once the frame has destroyed it.
    ObjectRef ref = &panel;
    e.Destroy(&panel);
    e.SendMessage(ref, "SetStar");  // destroy requested: silent
    h.RunFrames(1);
    EXPECT_EQ(ref.Get(), nullptr);
    e.SendMessage(ref, "SetStar");  // destroyed: silent
    EXPECT_EQ(stars, 2);
}

TEST(Hierarchy, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& parent = e.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({2, 1, 0});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = e.CreateObject("child");
    child.GetTransform().SetPosition({3, 1, 0});

    // By default the child stays at world (3, 1) with rotation 0, so its local values are
    // recomputed against the parent's turn, scale and position.
    child.SetParent(&parent);
    const Vec3 world = child.GetTransform().Position();
    EXPECT_NEAR(world.x, 3, 1e-5);
    EXPECT_NEAR(world.y, 1, 1e-5);
    EXPECT_NEAR(child.GetTransform().LocalPosition().y, -0.5f, 1e-5);  // (1, 0) turned back by 90, halved
    EXPECT_NEAR(child.GetTransform().Rotation(), 0, 1e-5);

    GameObject& other = e.CreateObject("other");
    other.GetTransform().SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world placement changes: (1, 0) scaled by 2 is (2,
    // 0), turned by 90 is (0, 2), plus the parent's (2, 1) gives (2, 3).
    other.SetParent(&parent, false);
    EXPECT_EQ(other.GetTransform().LocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_NEAR(other.GetTransform().Position().y, 3, 1e-5);

    // The child already hangs under the parent, so this would close a loop. The call leaves the
    // tree as it was and logs a message.
    parent.SetParent(&child);  // a cycle is refused
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_TRUE(h.Logged("descendant"));
}

TEST(Hierarchy, SiblingOrderMoves) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& parent = e.CreateObject("p");
    GameObject& a = e.CreateObject("a", &parent);
    GameObject& b = e.CreateObject("b", &parent);
    GameObject& c = e.CreateObject("c", &parent);
    a.SetAsLastSibling();
    EXPECT_EQ(parent.Children(), (std::vector<GameObject*>{&b, &c, &a}));
    // The index is the place the object ends up in: from b, c, a the move to 1 gives b, a, c and
    // pushes "c" to 2.
    a.SetSiblingIndex(1);
    EXPECT_EQ(parent.Children(), (std::vector<GameObject*>{&b, &a, &c}));
    EXPECT_EQ(c.SiblingIndex(), 2);
}

TEST(Prefab, InstantiateBuildsTheTreeUnderTheParentAndAwakensItAfterwards) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    struct Counter final : public Component {
        // Stays at -1 if Awake does not run, which can't be confused with a count of zero
        // children.
        int childrenSeenInAwake = -1;
        void Awake() override { childrenSeenInAwake = static_cast<int>(GetGameObject().ChildCount()); }
    };
    e.RegisterPrefab("Prefebs/Levels20", [](GameObject& root) {
        root.SetName("Page");
        // Added before the children on purpose: an Awake called straight from AddComponent would
        // count 0, so 20 proves that it waits for the whole builder.
        root.AddComponent<Counter>();
        for (int i = 0; i < 20; ++i) root.GetEngine().CreateObject(std::to_string(i + 1), &root);
    });
    GameObject& levels = e.CreateObject("Levels");
    // Loading returns a pointer to the registered prefab, or null plus a log line for an unknown
    // path, so it is checked before use.
    const Prefab* prefab = e.LoadPrefab("Prefebs/Levels20");
    ASSERT_NE(prefab, nullptr);
    GameObject& page = e.Instantiate(*prefab, &levels);
    EXPECT_EQ(page.Parent(), &levels);
    EXPECT_EQ(page.Name(), "Page");
    EXPECT_EQ(page.GetComponent<Counter>()->childrenSeenInAwake, 20);
    EXPECT_EQ(e.LoadPrefab("Prefebs/Missing"), nullptr);
    EXPECT_TRUE(h.Logged("Prefebs/Missing"));
}

}  // namespace
}  // namespace ryn
