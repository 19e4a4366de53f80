// Scene loading, the component lifecycle and the order of a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/PointerHandlers.h"
#include "engine/Tweens.h"

namespace ryn {
namespace {

// Checks when scene loads, component callbacks and object destruction happen, mainly by having
// components and lambdas append words to a shared vector whose order is then compared. Probe
// writes one line for each callback, prefixed with its label, through a pointer it does not own,
// so the vector must last until the component is destroyed. Scene changes and Destroy are requests
// that take effect at the end of a frame, so the tests run frames between asking and checking.
class Probe final : public Component {
public:
    explicit Probe(std::vector<std::string>* log) : log_(log) {}
    std::string label = "unset";
    void Awake() override { log_->push_back(label + " awake"); }
    void Start() override { log_->push_back(label + " start"); }
    void Update() override { log_->push_back(label + " update"); }
    void OnDestroy() override { log_->push_back(label + " destroy"); }

private:
    std::vector<std::string>* log_;
};

class SceneLoad : public ::testing::Test {
protected:
    SceneLoad() {
        // The builder refreshes mover on each load of First. Once another scene replaces it the
        // pointer dangles, so tests look Mover up by name from then on.
        engine().RegisterScene("First", [this](Engine& e) {
            e.CreateObject("Canvas");
            GameObject& keeper = e.CreateObject("Keeper");
            e.DontDestroyOnLoad(keeper);
            // Added after the call on its parent and not marked itself: a child is kept because
            // its parent is.
            e.CreateObject("Child", &keeper);
            mover = &e.CreateObject("Mover");
        });
        engine().RegisterScene("Second", [](Engine& e) { e.CreateObject("Fresh"); });
    }
    Engine& engine() { return h.GetEngine(); }

    HeadlessHarness h;
    GameObject* mover = nullptr;
};

TEST_F(SceneLoad, KeepsDontDestroyOnLoadObjectsAndDestroysTheRestWithTheirTweensAndSequences) {
    ASSERT_TRUE(h.LoadScene("First"));
    TweenPosition(*mover, {3, 0, 0}, 1.0f);
    TweenPosition(*h.Find("Keeper"), {1, 0, 0}, 1.0f);
    auto forever = []() -> Sequence {
        for (;;) co_await NextFrame();
    };
    engine().StartSequence(*mover, forever());
    engine().StartSequence(*h.Find("Keeper"), forever());

    ASSERT_TRUE(h.LoadScene("Second"));
    EXPECT_EQ(engine().ActiveSceneName(), "Second");
    EXPECT_NE(h.Find("Keeper"), nullptr);
    EXPECT_NE(h.Find("Child"), nullptr);
    EXPECT_NE(h.Find("Fresh"), nullptr);
    EXPECT_EQ(h.Find("Mover"), nullptr);
    EXPECT_EQ(h.Find("Canvas"), nullptr);
    // Two of each were started; the remaining one belongs to Keeper. Running out its second below
    // shows that the tween kept working and was not merely left in the list.
    EXPECT_EQ(engine().GetTweens().Count(), 1u);
    EXPECT_EQ(engine().GetSequences().Count(), 1u);
    h.Advance(1.0);
    EXPECT_EQ(h.Find("Keeper")->GetTransform().Position(), (Vec3{1, 0, 0}));
}

TEST_F(SceneLoad, UnknownSceneIsLoggedAndTheCurrentSceneStays) {
    ASSERT_TRUE(h.LoadScene("First"));
    engine().LoadScene("Nowhere");
    engine().LoadScene(42);
    h.RunFrames(2);
    EXPECT_EQ(engine().ActiveSceneName(), "First");
    EXPECT_NE(h.Find("Mover"), nullptr);
    EXPECT_TRUE(h.Logged("Nowhere"));
    EXPECT_TRUE(h.Logged("42"));
}

TEST_F(SceneLoad, AppliesAtTheEndOfTheFrameSoTheRestOfTheFrameStillRuns) {
    std::vector<std::string> log;
    engine().RegisterScene("Probe", [&log](Engine& e) { e.CreateObject("p").AddComponent<Probe>(&log).label = "p"; });
    ASSERT_TRUE(h.LoadScene("Probe"));
    // Uses up Awake and Start, so the log after clear() holds exactly the frame in which the load
    // is asked for.
    h.RunFrames(1);
    log.clear();
    engine().LoadScene("Second");
    EXPECT_EQ(engine().ActiveSceneName(), "Probe");
    h.RunFrames(1);
    // The fixture's harness outlives the local log, so p has to be destroyed within the test body,
    // which the scene change does.
    EXPECT_EQ(log, (std::vector<std::string>{"p update", "p destroy"}));
}

TEST(Lifecycle, AwakeSeesBuilderFieldsAndStartPrecedesTheFirstUpdate) {
    std::vector<std::string> log;  // outlives the harness: OnDestroy writes to it at shutdown
    HeadlessHarness h;
    h.GetEngine().RegisterScene("S", [&log](Engine& e) {
        auto& a = e.CreateObject("a").AddComponent<Probe>(&log);
        a.label = "a";
        auto& hidden = e.CreateObject("b");
        // Switched off before the Probe is added, so b writes nothing when the scene is loaded or
        // in the frame after it.
        hidden.SetActive(false);
        hidden.AddComponent<Probe>(&log).label = "b";
    });
    ASSERT_TRUE(h.LoadScene("S"));
    // The label is assigned after AddComponent returns, so "a awake" rather than "unset awake"
    // shows that Awake waits for the builder to finish.
    EXPECT_EQ(log, (std::vector<std::string>{"a awake"}));
    h.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a awake", "a start", "a update"}));
    log.clear();
    // Silences a, so that the next frame's lines come from b alone.
    h.Find("a")->SetActive(false);
    GameObject* b = nullptr;
    for (GameObject* root : h.GetEngine().Roots()) {
        if (root->Name() == "b") b = root;
    }
    ASSERT_NE(b, nullptr);
    b->SetActive(true);  // an object made inactive wakes when first activated
    h.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b awake", "b start", "b update"}));
}

TEST(Lifecycle, OneFrameRunsQueueInputStartUpdateSequencesTweensThenDestroys) {
    std::vector<std::string> order;
    HeadlessHarness h;
    Engine& e = h.GetEngine();

    struct Stage final : public Component, public PointerDownHandler {
        std::vector<std::string>* order = nullptr;
        void Start() override { order->push_back("start"); }
        void Update() override { order->push_back("update"); }
        void OnDestroy() override { order->push_back("destroy"); }
        void OnPointerDown(PointerEventData&) override { order->push_back("input"); }
    };
    GameObject& object = e.CreateUIObject("stage");
    object.AddComponent<Image>();
    auto& stage = object.AddComponent<Stage>();
    // Start, Update and OnDestroy write through this pointer, so it must be set before the Tick.
    stage.order = &order;
    auto body = [&]() -> Sequence {
        co_await NextFrame();
        order.push_back("sequence");
    };
    e.StartSequence(object, body());
    TweenValue(object, 0.0f, 1.0f, 1.0f, [](float) {}).OnUpdate([&] { order.push_back("tween"); });
    e.GetMainThread().Post([&] { order.push_back("queue"); });
    e.InjectPointerDown(e.GetCamera().WorldToScreenPoint({0, 0, 0}));
    // Asked for before the Tick, yet the doomed object still goes through each stage. The calls
    // above are also made in a different order from the expected one, so the result reflects the
    // engine's order and not theirs.
    e.Destroy(&object);
    e.Tick(HeadlessHarness::kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"queue", "input", "start", "update", "sequence", "tween", "destroy"}));
}

// An OnDestroy that adds a child to its dying object, or moves a child out to the roots, must not
// leave an object behind that points at (or is listed under) freed memory.
TEST(Lifecycle, OnDestroyThatReshapesTheDyingTreeLeavesNothingBehind) {
    struct Reshaper final : public Component {
        bool spawnChild = false;
        void OnDestroy() override {
            GameObject& self = GetGameObject();
            if (spawnChild) {
                GetEngine().CreateObject("late", &self);
            } else if (GameObject* child = self.FindChild("kept")) {
                child->SetParent(nullptr);
            }
        }
    };
    for (const bool spawnChild : {true, false}) {
        SCOPED_TRACE(spawnChild ? "child added" : "child moved out");
        HeadlessHarness h;
        Engine& e = h.GetEngine();
        const std::size_t objectsBefore = e.ObjectCount();
        const std::size_t rootsBefore = e.Roots().size();
        GameObject& dying = e.CreateObject("dying");
        e.CreateObject("kept", &dying);
        dying.AddComponent<Reshaper>().spawnChild = spawnChild;
        e.Destroy(&dying);
        h.RunFrames(1);
        EXPECT_EQ(e.ObjectCount(), objectsBefore);
        EXPECT_EQ(e.Roots().size(), rootsBefore);
        // In the second case OnDestroy has moved this child to the roots, and it must still be
        // gone: leaving the dying tree that late does not save it.
        EXPECT_EQ(h.Find("kept"), nullptr);
        EXPECT_EQ(h.Find("late"), nullptr);
    }
}

}  // namespace
}  // namespace ryn
