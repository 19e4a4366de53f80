// Timed sequences: when they resume, and that they die with their owner.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/HeadlessHarness.h"

namespace ryn {
namespace {

// Checks at which frame a sequence goes on, and that it ends with its owner, by an explicit stop
// or by an exception. Recorder supplies sequences that note the frame number after each wait;
// other tests use lambdas that write to locals. A sequence runs as soon as it is started, up to
// its first wait, then moves on only while the harness runs frames, 60 to a simulated second.
// GetSequences().Count() shows whether finished or stopped ones have been dropped.
class Recorder final : public Component {
public:
    std::vector<std::int64_t> frames;  // frame numbers at which the sequence went on
    // Read when WaitOnce runs, so set it before the sequence is started.
    double wait = 0;

    Sequence WaitOnce() {
        co_await WaitSeconds(wait);
        frames.push_back(GetEngine().GetTime().frameCount);
    }
    Sequence Ticker() {
        for (;;) {
            co_await NextFrame();
            frames.push_back(GetEngine().GetTime().frameCount);
        }
    }
};

struct ResumeCase {
    double wait;
    int startFrame;  // frames run before the sequence starts
    // Frame number counted from the harness's start, not from the start of the wait: 0.5 s from
    // frame 7 gives 7 + 30 = 37.
    std::int64_t expected;
};

inline void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << "wait " << c.wait << " from frame " << c.startFrame;
}

class SequenceResume : public ::testing::TestWithParam<ResumeCase> {};

// At 60 fps frame n ends at time n/60; a wait started at frame s is over at the first frame whose
// time is at least s/60 + t, and never in the frame it started in.
TEST_P(SequenceResume, ResumesOnFirstFrameAtOrAfterTheWait) {
    const ResumeCase c = GetParam();
    HeadlessHarness h;
    h.RunFrames(c.startFrame);
    auto& recorder = h.GetEngine().CreateObject("r").AddComponent<Recorder>();
    recorder.wait = c.wait;
    recorder.StartSequence(recorder.WaitOnce());
    h.RunFrames(120);
    // A hard stop, since the next line reads the first entry. The 120 frames are enough for the
    // longest wait here, which needs 60.
    ASSERT_EQ(recorder.frames.size(), 1u) << "wait " << c.wait;
    EXPECT_EQ(recorder.frames[0], c.expected) << "wait " << c.wait << " from frame " << c.startFrame;
}

// 0.51 s is 30.6 frames, so it ends at frame 31. A zero wait still costs a frame, from 5 to 6. The
// 0.3 s wait from frame 18 ends exactly at 36 / 60, where a rounding error in the sum must not
// push it to 37.
INSTANTIATE_TEST_SUITE_P(Waits, SequenceResume,
                         ::testing::Values(ResumeCase{0.0, 0, 1}, ResumeCase{0.0, 5, 6}, ResumeCase{1.0 / 60, 0, 1},
                                           ResumeCase{0.5, 0, 30}, ResumeCase{0.5, 7, 37}, ResumeCase{0.51, 0, 31},
                                           ResumeCase{0.3, 18, 36}, ResumeCase{1.0, 1, 61}));

TEST(Sequence, RunsAtOnceUpToItsFirstWait) {
    HeadlessHarness h;
    auto& object = h.GetEngine().CreateObject("o");
    int steps = 0;
    // Kept in a named variable: a coroutine lambda reaches its captures through the closure
    // object, which must therefore exist for as long as the sequence can resume. Starting a
    // temporary lambda with captures would leave it reading a dead object.
    auto body = [&steps]() -> Sequence {
        ++steps;
        co_await NextFrame();
        ++steps;
    };
    h.GetEngine().StartSequence(object, body());
    EXPECT_EQ(steps, 1);
    h.RunFrames(1);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(h.GetEngine().GetSequences().Count(), 0u);
}

TEST(Sequence, NeverResumesAfterItsObjectIsDestroyed) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& object = e.CreateObject("ticker");
    auto& recorder = object.AddComponent<Recorder>();
    std::vector<std::int64_t>* frames = &recorder.frames;  // the component dies with the object
    std::vector<std::int64_t> seen;
    // Belongs to the same object but writes to a local, because recorder.frames cannot be read
    // once the object is gone.
    auto watch = [&seen, &e]() -> Sequence {
        for (;;) {
            co_await NextFrame();
            seen.push_back(e.GetTime().frameCount);
        }
    };
    recorder.StartSequence(recorder.Ticker());
    e.StartSequence(object, watch());
    h.RunFrames(3);
    ASSERT_EQ(frames->size(), 3u);
    e.Destroy(&object);  // deferred: the sequences still run in this frame's sequence step
    EXPECT_EQ(e.GetSequences().Count(), 2u);
    h.RunFrames(1);
    // Three frames plus the one in which Destroy took effect; the five further frames add nothing.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(e.GetSequences().Count(), 0u);
    h.RunFrames(5);
    EXPECT_EQ(seen.size(), 4u);
}

TEST(Sequence, WaitUntilChecksOncePerFrameAfterItStarts) {
    HeadlessHarness h;
    auto& object = h.GetEngine().CreateObject("o");
    bool flag = true;  // already true: still waits for the next frame
    int checks = 0;
    bool done = false;
    auto body = [&]() -> Sequence {
        co_await WaitUntil([&] {
            ++checks;
            return flag;
        });
        done = true;
    };
    h.GetEngine().StartSequence(object, body());
    EXPECT_FALSE(done);
    flag = false;
    h.RunFrames(3);
    EXPECT_FALSE(done);
    // Three checks for three frames: the condition is not tried at the start, or there would be
    // four.
    EXPECT_EQ(checks, 3);
    flag = true;
    h.RunFrames(1);
    EXPECT_TRUE(done);
}

TEST(Sequence, AwaitsAnotherSequenceAndContinuesWhenItEnds) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    std::vector<std::string> log;
    auto inner = [&](std::string name) -> Sequence {
        log.push_back(name + " start");
        co_await WaitSeconds(0.1);
        log.push_back(name + " end");
    };
    auto outer = [&]() -> Sequence {
        co_await inner("a");
        co_await inner("b");
        log.push_back("outer end");
    };
    e.StartSequence(e.CreateObject("o"), outer());
    // The second inner sequence starts in the same frame in which the first ends, so both are
    // through after 0.2 s, with no frame lost between them.
    h.Advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end", "b start"}));
    h.Advance(0.1);
    EXPECT_EQ(log.back(), "outer end");
    EXPECT_EQ(e.GetSequences().Count(), 0u);
}

TEST(Sequence, StoppingItsOwnOwnerFromInsideEndsItAtTheNextWait) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& object = e.CreateObject("o");
    int after = 0;
    auto body = [&]() -> Sequence {
        co_await NextFrame();
        e.StopAllSequences(object);
        ++after;  // the rest of this step still runs
        co_await NextFrame();
        ++after;
    };
    e.StartSequence(object, body());
    // Enough frames for the second NextFrame to pass, so a count that stays at 1 shows that the
    // stop took hold.
    h.RunFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(e.GetSequences().Count(), 0u);
}

TEST(Sequence, AWaitUntilThatStopsItsOwnSequenceEndsItWithoutResuming) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& object = e.CreateObject("o");
    bool done = false;
    auto body = [&]() -> Sequence {
        // Returns true after the stop: the condition is met, but the sequence must not resume any
        // more.
        co_await WaitUntil([&] {
            e.StopAllSequences(object);
            return true;
        });
        done = true;
    };
    e.StartSequence(object, body());
    h.RunFrames(2);
    EXPECT_FALSE(done);
    EXPECT_EQ(e.GetSequences().Count(), 0u);
}

TEST(Sequence, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    GameObject& object = e.CreateObject("o");
    bool scaled = false, realtime = false;
    auto scaledBody = [&]() -> Sequence {
        co_await WaitSeconds(0.5);
        scaled = true;
    };
    auto realBody = [&]() -> Sequence {
        co_await WaitSecondsRealtime(0.5);
        realtime = true;
    };
    e.SetTimeScale(0);
    e.StartSequence(object, scaledBody());
    e.StartSequence(object, realBody());
    h.Advance(0.5);
    EXPECT_TRUE(realtime);
    EXPECT_FALSE(scaled);
    // No scaled time passed at scale 0, so the scaled wait still needs its full 0.5 s.
    e.SetTimeScale(1);
    h.Advance(0.5);
    EXPECT_TRUE(scaled);
}

TEST(Sequence, AnExceptionEndsTheSequenceWithALogLine) {
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    auto body = []() -> Sequence {
        co_await NextFrame();
        throw std::runtime_error("level file missing");
    };
    e.StartSequence(e.CreateObject("o"), body());
    h.RunFrames(2);
    EXPECT_EQ(e.GetSequences().Count(), 0u);
    EXPECT_TRUE(h.Logged("level file missing"));
}

}  // namespace
}  // namespace ryn

namespace ryn {
namespace {

// How long an idle loop may sleep: until the first timed wait, never past a wait on a condition.
TEST(SequenceWake, TheNextWakeIsTheSoonestTimedWaitInRealSeconds) {
    HeadlessHarness h;
    auto& recorder = h.GetEngine().CreateObject("r").AddComponent<Recorder>();
    SequenceRunner& sequences = h.GetEngine().GetSequences();
    EXPECT_EQ(sequences.SecondsToNextWake(), std::numeric_limits<double>::infinity()) << "nothing running";

    recorder.wait = 2;
    recorder.StartSequence(recorder.WaitOnce());
    EXPECT_NEAR(sequences.SecondsToNextWake(), 2, 1e-9);
    h.RunFrames(30);
    EXPECT_NEAR(sequences.SecondsToNextWake(), 1.5, 1e-9);
    h.GetEngine().SetTimeScale(0.5);
    h.RunFrames(1);
    // One frame at half speed uses up 0.5 / 60 of the wait, leaving about 1.4917 scaled seconds,
    // and each of those takes two real ones: about 2.983.
    EXPECT_NEAR(sequences.SecondsToNextWake(), (1.5 - 0.5 / 60) / 0.5, 1e-6) << "scaled waits pass slower";

    // The soonest wake decides, so a single NextFrame wait overrides the timed one still pending.
    recorder.StartSequence(recorder.Ticker());
    EXPECT_EQ(sequences.SecondsToNextWake(), 0) << "a sequence that wants every frame";
    h.GetEngine().SetTimeScale(1);
}

}  // namespace
}  // namespace ryn
