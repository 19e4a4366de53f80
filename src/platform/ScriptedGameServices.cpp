// Failures and delays of the test double.
#include "platform/ScriptedGameServices.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/MainThreadQueue.h"

namespace ryn {

// Puts a scripted layer before the inner service. Each overridden call that can be scripted first
// asks Fails, which records it and uses up one planned failure: after FailNext(Open, 2) two opens
// fail and the third goes through. A failing call gets its result from FailLater and never reaches
// the inner service. Any other is forwarded with its callback wrapped by Delayed, so that After
// can hold, delay or pass on the result when it arrives.
bool ScriptedGameServices::Fails(Call call) {
    calls_.push_back(call);
    auto it = failures_.find(call);
    if (it == failures_.end() || it->second <= 0) return false;
    --it->second;
    return true;
}

// Counts down by posting itself again: with 3 frames the first two passes repost with 2 and then
// 1, and the third delivers. The queued work keeps a plain pointer to this object, which must
// outlive it.
void ScriptedGameServices::PostLater(int frames, std::function<void()> deliver) {
    // Each pass through the queue is one frame: work posted while the queue runs waits for the next.
    queue_.Post([this, frames, deliver = std::move(deliver)]() mutable {
        if (frames <= 1)
            deliver();
        else
            PostLater(frames - 1, std::move(deliver));
    });
}

void ScriptedGameServices::FailLater(Call call, std::function<void()> deliver) {
    const auto it = delays_.find(call);
    // At least one frame, even with a delay of 0, so a failure never arrives inside the call that
    // caused it. Held results are not consulted here: a failure arrives even while its kind is
    // held.
    PostLater(it == delays_.end() ? 1 : std::max(1, it->second), std::move(deliver));
}

void ScriptedGameServices::After(Call call, std::function<void()> deliver) {
    // A hold wins over a delay. It is looked up when the result arrives, so a hold set after the
    // call was made still catches it.
    if (const auto held = held_.find(call); held != held_.end()) {
        held->second.push_back(std::move(deliver));
        return;
    }
    const auto it = delays_.find(call);
    const int frames = it == delays_.end() ? 0 : it->second;
    if (frames <= 0)
        deliver();
    else
        PostLater(frames, std::move(deliver));
}

void ScriptedGameServices::ReleaseHeld(Call call) {
    // Taking the entry out of the map ends the hold. The results then go out in the order they
    // arrived, one frame later, whatever delay is set for the kind.
    auto held = held_.extract(call);
    if (held.empty()) return;
    for (auto& deliver : held.mapped()) PostLater(1, std::move(deliver));
}

template <class... Args>
std::function<void(Args...)> ScriptedGameServices::Delayed(Call call, std::function<void(Args...)> done) {
    // An empty callback stays empty, so the inner service sees that the caller wants no result.
    if (!done) return {};
    return [this, call, done = std::move(done)](Args... args) {
        // The inner service delivers on the main thread; the copies keep the values past its frame.
        auto values = std::make_shared<std::tuple<std::decay_t<Args>...>>(args...);
        After(call, [done, values] { std::apply(done, *values); });
    };
}

void ScriptedGameServices::SignIn(SignInDone done) {
    if (Fails(Call::SignIn)) {
        FailLater(Call::SignIn, [done] {
            if (done) done(false);
        });
        return;
    }
    inner_.SignIn(Delayed(Call::SignIn, std::move(done)));
}

void ScriptedGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, ReportDone done) {
    if (Fails(Call::ReportScore)) {
        FailLater(Call::ReportScore, [done] {
            if (done) done(false);
        });
        return;
    }
    inner_.ReportScore(leaderboardId, score, Delayed(Call::ReportScore, std::move(done)));
}

void ScriptedGameServices::ReportProgress(const std::string& achievementId, double percent, ReportDone done) {
    if (Fails(Call::ReportProgress)) {
        FailLater(Call::ReportProgress, [done] {
            if (done) done(false);
        });
        return;
    }
    inner_.ReportProgress(achievementId, percent, Delayed(Call::ReportProgress, std::move(done)));
}

void ScriptedGameServices::OpenSavedGame(const std::string& name, SavedGameSource source, ConflictResolution resolution,
                                         OpenDone done) {
    if (Fails(Call::Open)) {
        FailLater(Call::Open, [done] {
            if (done) done(SavedGameStatus::IoError, {});
        });
        return;
    }
    inner_.OpenSavedGame(name, source, resolution, Delayed(Call::Open, std::move(done)));
}

void ScriptedGameServices::ReadSavedGame(const SavedGameMetadata& opened, ReadDone done) {
    if (Fails(Call::Read)) {
        FailLater(Call::Read, [done] {
            if (done) done(SavedGameStatus::IoError, {});
        });
        return;
    }
    inner_.ReadSavedGame(opened, Delayed(Call::Read, std::move(done)));
}

void ScriptedGameServices::CommitSavedGame(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update,
                                           std::vector<std::uint8_t> data, CommitDone done) {
    if (Fails(Call::Commit)) {
        // The metadata is captured by value because the caller's reference may be gone when the
        // failure is delivered.
        FailLater(Call::Commit, [done, opened] {
            if (done) done(SavedGameStatus::IoError, opened);
        });
        return;
    }
    // Copied before the move below empties it, and after the failure check, so commits failed by
    // script are not in the record.
    committed_.push_back(data);
    inner_.CommitSavedGame(opened, update, std::move(data), Delayed(Call::Commit, std::move(done)));
}

void ScriptedGameServices::ShowSavedGamePicker(const SavedGamePickerOptions& options, SelectDone done) {
    if (Fails(Call::Picker)) {
        FailLater(Call::Picker, [done] {
            // Failed rather than UserClosedUI, so the game can tell a scripted failure from a
            // player who closed the picker.
            if (done) done(SelectUIStatus::Failed, {});
        });
        return;
    }
    inner_.ShowSavedGamePicker(options, Delayed(Call::Picker, std::move(done)));
}

}  // namespace ryn
