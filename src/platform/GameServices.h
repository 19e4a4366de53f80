// The game-services platform as the game sees it: sign-in, leaderboard and achievement reports and
// screens, and saved games with conflict resolution and a picker.
//
// Every result arrives through its callback on the engine's main thread, a frame or more after the
// call and never inside it, so a caller may change its own state after the call and before the result.
// A callback may be empty when the caller does not want the result.
//
// The program's run makes one implementation and hands it to the game in its Services.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/SavedGameMetadata.h"

namespace ryn {

class GameServices {
public:
    using SignInDone = std::function<void(bool success)>;
    using ReportDone = std::function<void(bool success)>;
    using OpenDone = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using ReadDone = std::function<void(SavedGameStatus, const std::vector<std::uint8_t>&)>;
    using CommitDone = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using SelectDone = std::function<void(SelectUIStatus, const SavedGameMetadata&)>;

    virtual ~GameServices() = default;

    // ---- Sign-in ----
    // Whether the platform can offer game services on this device at all.
    virtual bool IsSupported() const = 0;
    virtual void SignIn(SignInDone done) = 0;
    virtual bool IsSignedIn() const = 0;

    // ---- Leaderboard and achievements (need a signed-in player; else the report fails) ----
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, ReportDone done) = 0;
    // percent 100 unlocks the achievement; progress never goes down.
    virtual void ReportProgress(const std::string& achievementId, double percent, ReportDone done) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void ShowAchievements() = 0;

    // ---- Saved games (need a signed-in player) ----
    // Opens `name`, creating an empty saved game when there is none; a conflict between versions is
    // settled by `resolution` before the result arrives.
    virtual void OpenSavedGame(const std::string& name, SavedGameSource source, ConflictResolution resolution,
                               OpenDone done) = 0;
    // The data of a saved game handed out by OpenSavedGame; empty for a new saved game.
    virtual void ReadSavedGame(const SavedGameMetadata& opened, ReadDone done) = 0;
    // Replaces the data and applies the metadata update, data and metadata together or not at all.
    virtual void CommitSavedGame(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update,
                                 std::vector<std::uint8_t> data, CommitDone done) = 0;
    // The picker: the player chooses a saved game (its metadata), asks for a new one (metadata with an
    // empty fileName), deletes some, or closes it.
    virtual void ShowSavedGamePicker(const SavedGamePickerOptions& options, SelectDone done) = 0;
};

}  // namespace ryn
