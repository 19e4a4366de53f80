// Procedural clips, triggers and particle bursts on the virtual clock.
#include <gtest/gtest.h>

#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/HeadlessHarness.h"
#include "engine/ParticleSystem.h"
#include "engine/TriggerTarget.h"

namespace ryn {
namespace {

// Moves a headless engine's clock by frames and seconds and checks which clip is playing and how
// far it has come. Grow builds a clip that writes its time value into the object's x and y scale,
// so progress can be read from the transform. It leaves the end callback null, and a test that
// needs one sets onEnd itself. The particle test has no such marker and measures the items in the
// draw list instead.
AnimationClip Grow(std::string name, float duration, bool loop = false) {
    return {std::move(name), duration, loop,
            [](GameObject& o, float t) {
                o.GetTransform().SetLocalScale({t, t, 1});
            },
            nullptr};
}

TEST(Animation, PlaysAClipOverItsDurationAndRewindRestartsIt) {
    HeadlessHarness h;
    GameObject& marker = h.GetEngine().CreateObject("current_selected");
    Animation& animation = marker.AddComponent<Animation>();
    animation.AddClip(Grow("pulse", 1.0f, true));
    animation.defaultClip = "pulse";
    animation.playAutomatically = true;
    // The clip starts by itself during this frame, with no call to Play.
    h.RunFrames(1);
    EXPECT_TRUE(animation.IsPlaying());
    h.Advance(0.5);
    EXPECT_NEAR(marker.GetTransform().LocalScale().x, 0.5f, 0.02f);
    animation.Rewind();
    // No frame runs between Rewind and this check, so Rewind itself must put the object back to
    // the clip's start.
    EXPECT_EQ(marker.GetTransform().LocalScale().x, 0);
    h.Advance(0.75);
    EXPECT_NEAR(marker.GetTransform().LocalScale().x, 0.75f, 0.02f);
    h.Advance(0.5);  // looped round
    // 0.75 + 0.5 = 1.25 s into a clip of one second that loops, which leaves 0.25.
    EXPECT_NEAR(marker.GetTransform().LocalScale().x, 0.25f, 0.02f);
    EXPECT_FALSE(animation.Play("unknown"));
}

TEST(Animator, TriggersPlayTheirClipsAndOneShotsEndWithTheirCallback) {
    HeadlessHarness h;
    GameObject& star = h.GetEngine().CreateObject("StarImage");
    Animator& animator = star.AddComponent<Animator>();
    int coinsShown = 0;
    AnimationClip getCoin = Grow("GetCoin", 0.5f);
    getCoin.onEnd = [&coinsShown](GameObject&) { ++coinsShown; };
    animator.AddClip(getCoin);
    animator.AddClip(Grow("Idle", 1.0f, true));
    // The default state is also where the animator returns when a one-shot clip ends.
    animator.defaultState = "Idle";
    animator.MapTrigger("GetCoin", "GetCoin");
    h.RunFrames(1);
    EXPECT_EQ(animator.CurrentClip(), "Idle");

    animator.enabled = false;
    // A trigger set on a disabled animator is kept, not dropped: a whole second passes without the
    // clip running, and it starts in the first frame after enabling.
    animator.SetTrigger("GetCoin");
    h.Advance(1.0);
    EXPECT_EQ(coinsShown, 0);  // held while disabled
    animator.enabled = true;
    h.RunFrames(1);
    EXPECT_EQ(animator.CurrentClip(), "GetCoin");
    h.Advance(0.5);
    // The clip lasts 0.5 s, so by now it has ended: its callback has run once, not once per frame.
    EXPECT_EQ(coinsShown, 1);
    EXPECT_EQ(animator.CurrentClip(), "Idle");
    animator.SetTrigger("NoSuchTrigger");
    h.RunFrames(1);
    EXPECT_EQ(animator.CurrentClip(), "Idle");
}

TEST(Animator, ATriggerTargetPlaysItsClipAndDoesNothingWithoutAnAnimatorOrAnObject) {
    HeadlessHarness h;
    GameObject& coin = h.GetEngine().CreateObject("Coin");
    Animator& animator = coin.AddComponent<Animator>();
    animator.AddClip(Grow("Fly", 0.5f));
    animator.MapTrigger("GetCoin", "Fly");
    GameObject& plain = h.GetEngine().CreateObject("Plain");
    GameObject& gone = h.GetEngine().CreateObject("Gone");
    // The target is taken while the object is alive and used after its destruction, so SetTrigger
    // must notice that the object has gone.
    const TriggerTarget toGone{&gone, "GetCoin"};
    h.GetEngine().Destroy(&gone);
    h.RunFrames(1);

    SetTrigger({&coin, "GetCoin"});
    SetTrigger({&plain, "GetCoin"});
    SetTrigger(toGone);
    SetTrigger({});
    h.RunFrames(1);
    // Trigger and clip have different names here, so "Fly" shows that the mapping was followed.
    EXPECT_EQ(animator.CurrentClip(), "Fly");
}

TEST(ParticleSystem, ABurstFliesOutAndDiesAfterItsLifetime) {
    HeadlessHarness h;
    GameObject& emitter = h.GetEngine().CreateObject("StarParticle1");
    emitter.GetTransform().SetPosition({1, 2, 0});
    ParticleSystem& particles = emitter.AddComponent<ParticleSystem>();
    particles.burstCount = 12;
    particles.lifetime = 0.5f;
    particles.speed = 2;
    h.RunFrames(1);
    particles.Play();
    EXPECT_TRUE(particles.IsPlaying());
    h.Advance(0.25);
    DrawList list;
    h.GetEngine().BuildDrawList(list);
    // Each live particle gives one draw item, and the emitter itself adds none.
    ASSERT_EQ(list.items.size(), 12u);
    for (const DrawItem& item : list.items) {
        const float distance = (item.shape.center - Vec2{1, 2}).Length();
        EXPECT_GT(distance, 0.25f);
        // At speed 2, a particle covers at most 2 * 0.25 = 0.5 units in this time; the small extra
        // allows for float rounding.
        EXPECT_LE(distance, 0.5f + 1e-4f);
        EXPECT_LT(item.shape.color.a, 1);
    }
    h.Advance(0.25);
    // 0.25 + 0.25 s is the full lifetime of 0.5 s, so the burst is over.
    EXPECT_FALSE(particles.IsPlaying());
}

}  // namespace
}  // namespace ryn
