// A test double around any game-services implementation: on demand it fails calls, holds results
// back for some frames or until told (a platform that never answers), and records what the game asked
// for. Results still come only through the main-thread queue: a failure is posted, a delayed result is
// posted again once per frame of delay, a released one is posted once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/GameServices.h"

namespace ryn {

class MainThreadQueue;

class ScriptedGameServices final : public GameServices {
public:
    enum class Call { SignIn, ReportScore, ReportProgress, Open, Read, Commit, Picker };

    ScriptedGameServices(GameServices& inner, MainThreadQueue& queue) : inner_(inner), queue_(queue) {}

    // The next `count` calls of this kind fail without reaching the inner service.
    void FailNext(Call call, int count = 1) { failures_[call] += count; }
    void ClearFailures() { failures_.clear(); }
    // Results of this kind arrive `frames` frames later than the inner service delivers them.
    void DelayResults(Call call, int frames) { delays_[call] = frames; }
    // Results of this kind are kept back from now on, as if the platform never answered.
    void HoldResults(Call call) { held_[call]; }
    // The results kept back arrive at the next frame, and later ones come as usual.
    void ReleaseHeld(Call call);
    void SetSupported(bool supported) { supported_ = supported; }

    // Every call made, in order, and the data of every commit that reached the inner service.
    const std::vector<Call>& Calls() const { return calls_; }
    const std::vector<std::vector<std::uint8_t>>& CommittedData() const { return committed_; }

    bool IsSupported() const override { return supported_ && inner_.IsSupported(); }
    void SignIn(SignInDone done) override;
    bool IsSignedIn() const override { return inner_.IsSignedIn(); }
    void ReportScore(const std::string& leaderboardId, std::int64_t score, ReportDone done) override;
    void ReportProgress(const std::string& achievementId, double percent, ReportDone done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override { inner_.ShowLeaderboard(leaderboardId); }
    void ShowAchievements() override { inner_.ShowAchievements(); }
    void OpenSavedGame(const std::string& name, SavedGameSource source, ConflictResolution resolution,
                       OpenDone done) override;
    void ReadSavedGame(const SavedGameMetadata& opened, ReadDone done) override;
    void CommitSavedGame(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update,
                         std::vector<std::uint8_t> data, CommitDone done) override;
    void ShowSavedGamePicker(const SavedGamePickerOptions& options, SelectDone done) override;

private:
    // True (and one failure used up) when this call is to fail.
    bool Fails(Call call);
    // `deliver` after the call's delay, counted in frames of the queue.
    void After(Call call, std::function<void()> deliver);
    // A failure's result: posted, so it too arrives a frame or more later.
    void FailLater(Call call, std::function<void()> deliver);
    void PostLater(int frames, std::function<void()> deliver);
    template <class... Args>
    std::function<void(Args...)> Delayed(Call call, std::function<void(Args...)> done);

    GameServices& inner_;
    MainThreadQueue& queue_;
    std::map<Call, int> failures_;
    std::map<Call, int> delays_;
    std::map<Call, std::vector<std::function<void()>>> held_;
    std::vector<Call> calls_;
    std::vector<std::vector<std::uint8_t>> committed_;
    bool supported_ = true;
};

}  // namespace ryn
