// Easing curves and tweens: exact end values, timing, callbacks, and death with the target.
#include <gtest/gtest.h>

#include "engine/CanvasGroup.h"
#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/Tweens.h"

namespace ryn {

// Test listings show the easing by its name.
inline void PrintTo(Ease ease, std::ostream* os) {
    // Indexed by the enumerator's value, so the names must follow the order of Ease, and a new
    // easing needs an entry here or the lookup runs past the end.
    static constexpr const char* names[] = {"Linear", "InCubic", "OutCubic", "InOutCubic"};
    *os << names[static_cast<int>(ease)];
}

namespace {

class Easing : public ::testing::TestWithParam<Ease> {};

TEST_P(Easing, StartsAndEndsExactlyOnItsEndValuesAndStaysInBetween) {
    const Ease ease = GetParam();
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    // Input outside 0 to 1 is clamped, so a time past the end still gives the end value.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    float previous = 0;
    for (int i = 1; i <= 100; ++i) {
        const float v = Evaluate(ease, static_cast<float>(i) / 100);
        EXPECT_GE(v, previous) << "not monotonic at " << i;
        EXPECT_LE(v, 1.0f);
        previous = v;
    }
}

INSTANTIATE_TEST_SUITE_P(All, Easing, ::testing::Values(Ease::Linear, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic));

TEST(Easing, CurvesHaveTheirShape) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
}

TEST(Tween, EachKindLandsExactlyOnItsTargetWithAnyEase) {
    for (Ease ease : {Ease::Linear, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}) {
        HeadlessHarness h;
        Engine& e = h.GetEngine();
        GameObject& o = e.CreateUIObject("o");
        o.GetTransform().SetPosition({0.1f, 0.7f, 0});
        Image& image = o.AddComponent<Image>();
        CanvasGroup& group = o.AddComponent<CanvasGroup>();
        GameObject& mover = e.CreateObject("m");
        mover.GetTransform().SetPosition({0.3f, -0.2f, 0});
        // A value the tween does not pass through, so the check below shows that the setter ran.
        float plain = -1;
        // Many of these targets cannot be held exactly by a binary float, and the checks use exact
        // equality. An end computed as start plus difference could miss by a rounding error, so
        // the last step must give the target itself.
        TweenPosition(mover, {0.7f, 0.1f, 90}, 0.2f).SetEase(ease);
        TweenAnchoredPosition(o, {2500, 1500}, 0.3f).SetEase(ease);
        TweenRotation(mover, 213.7f, 0.2f).SetEase(ease);
        TweenScale(mover, {1.1f, 1.1f, 1}, 0.5f).SetEase(ease);
        TweenColor(image, Color{0.3f, 0.3f, 0.3f, 0.1f}, 0.2f).SetEase(ease);
        TweenAlpha(group, 0.9f, 0.2f).SetEase(ease);
        TweenValue(o, 0.0f, 0.3f, 0.7f, [&plain](float v) { plain = v; }).SetEase(ease);
        h.Advance(0.7);
        EXPECT_EQ(mover.GetTransform().Position(), (Vec3{0.7f, 0.1f, 90}));
        EXPECT_EQ(o.GetRectTransform()->anchoredPosition, (Vec2{2500, 1500}));
        EXPECT_EQ(mover.GetTransform().Rotation(), 213.7f);
        EXPECT_EQ(mover.GetTransform().LocalScale(), (Vec3{1.1f, 1.1f, 1}));
        EXPECT_EQ(image.color, (Color{0.3f, 0.3f, 0.3f, 0.1f}));
        EXPECT_EQ(group.alpha, 0.9f);
        EXPECT_EQ(plain, 0.3f);
        EXPECT_EQ(e.GetTweens().Count(), 0u);
    }
}

TEST(Tween, MovesFromTheNextFrameAndCompletesOnTheFrameItsTimeIsUp) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& o = e.CreateObject("o");
    std::vector<float> values;
    int completions = 0;
    TweenValue(o, 0.0f, 12.0f, 0.2f, [&values](float v) { values.push_back(v); }).OnComplete([&completions] {
        ++completions;
    });
    ASSERT_EQ(values, std::vector<float>{0.0f});  // the start value shows at once
    h.RunFrames(11);
    EXPECT_EQ(completions, 0);
    // 0.2 s is 12 frames, and a distance of 12 makes one unit a frame, so after 11 frames the
    // value is about 11; the twelfth must give exactly 12.
    EXPECT_NEAR(values.back(), 11, 1e-3);
    h.RunFrames(1);
    EXPECT_EQ(values.back(), 12.0f);
    EXPECT_EQ(completions, 1);
    h.RunFrames(5);
    // One value at the start and one for each of the 12 frames; the 5 frames after completion add
    // none.
    EXPECT_EQ(values.size(), 13u);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, DelayWaitsAndStartValuesAreTakenWhenItStarts) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& o = e.CreateObject("o");
    TweenLocalPosition(o, {10, 0, 0}, 0.5f).SetDelay(0.5f);
    h.Advance(0.25);
    o.GetTransform().SetLocalPosition({5, 0, 0});  // moved before the tween starts: it starts from here
    h.Advance(0.25);
    // The delay ends here and the start is read as 5. Half of the 0.5 s then gives 5 + (10 - 5) /
    // 2 = 7.5; a start taken at creation, from 0, would have given 5 at that point.
    EXPECT_EQ(o.GetTransform().LocalPosition().x, 5);
    h.Advance(0.25);
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, 7.5f, 1e-3);
    h.Advance(0.25);
    EXPECT_EQ(o.GetTransform().LocalPosition().x, 10);
}

TEST(Tween, DiesWithItsObjectAndByKillWithoutCompleting) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& doomed = e.CreateObject("doomed");
    GameObject& kept = e.CreateObject("kept");
    int completions = 0;
    TweenValue(doomed, 0.0f, 1.0f, 0.1f, nullptr).OnComplete([&] { ++completions; });
    const TweenId id = TweenValue(kept, 0.0f, 1.0f, 0.1f, nullptr).OnComplete([&] { ++completions; }).Id();
    TweenScale(kept, {2, 2, 2}, 0.1f);
    e.Destroy(&doomed);
    e.GetTweens().Kill(id);
    h.Advance(0.2);
    EXPECT_EQ(completions, 0);
    // Killing by id ended one tween of this object and left its scale tween to finish.
    EXPECT_EQ(kept.GetTransform().LocalScale(), (Vec3{2, 2, 2}));
    TweenScale(kept, {3, 3, 3}, 0.1f);
    // Killed before a frame has run, so the scale stays at 2 and does not snap to the target.
    KillTweens(kept);
    h.Advance(0.2);
    EXPECT_EQ(kept.GetTransform().LocalScale(), (Vec3{2, 2, 2}));
}

TEST(Tween, CompletionMayStartTheNextTween) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& o = e.CreateObject("o");
    // A tween is added from inside another's completion. Both take 0.1 s and only 0.2 s are run,
    // so the second must start in the frame in which the first ends.
    TweenLocalPosition(o, {1, 0, 0}, 0.1f).OnComplete([&o] { TweenLocalPosition(o, {1, 1, 0}, 0.1f); });
    h.Advance(0.2);
    EXPECT_EQ(o.GetTransform().LocalPosition(), (Vec3{1, 1, 0}));
}

TEST(Tween, UnscaledTweensIgnoreAZeroTimeScale) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& o = e.CreateObject("o");
    float scaled = 0, unscaled = 0;
    TweenValue(o, 0.0f, 1.0f, 0.5f, [&](float v) { scaled = v; });
    TweenValue(o, 0.0f, 1.0f, 0.5f, [&](float v) { unscaled = v; }).SetUnscaled();
    // Set after both tweens exist, so the scale counts as they run and not when they are created.
    e.SetTimeScale(0);
    h.Advance(0.5);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

}  // namespace
}  // namespace ryn
