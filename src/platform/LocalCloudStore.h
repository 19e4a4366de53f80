// The desktop's "cloud": saved games, leaderboard scores and achievement progress kept as files in
// one folder apart from the preferences, each file replaced atomically. Several games (data folders)
// may share one folder. An empty folder path keeps everything in memory (tests, an unwritable disk).
//
// A saved game is "<name>.savedgame": one line of JSON metadata (description, played time, modified
// time, revision, data size), then the data bytes as they are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SavedGameMetadata.h"

namespace ryn {

class Log;

struct StoredSavedGame {
    SavedGameMetadata metadata;  // fileName, description, totalPlayedTime, lastModifiedMs, revision
    std::vector<std::uint8_t> data;
};

struct ScoreEntry {
    std::int64_t score = 0;
    std::int64_t modifiedMs = 0;
};

struct ProgressEntry {
    double percent = 0;
    std::int64_t modifiedMs = 0;
};

class LocalCloudStore final {
public:
    enum class LoadStatus { Found, Missing, Unreadable, BadName };

    LocalCloudStore(std::filesystem::path folder, const Log& log);

    // ASCII letters, digits, '-' and '_', 1 to 100 of them: every name the game makes
    // ("savedgamedata", "save" and digits, "savedgamedata-damaged-" and digits). Without '.' or '/'
    // a name can never leave the folder, nor look like a temp file ("<file>.tmp-XXXXXX") that is
    // swept at start, nor like a damaged file set aside ("<file>.corrupt-N").
    static bool IsValidName(std::string_view name);

    // A damaged saved game is set aside (logged) and reads as Missing, so the next commit can write
    // a good one; Unreadable is a file that is there but could not be read. The three refuse a name
    // that is not valid (logged): BadName, false.
    LoadStatus LoadSavedGame(const std::string& name, StoredSavedGame& out);
    bool WriteSavedGame(const StoredSavedGame& game);
    bool DeleteSavedGame(const std::string& name);
    // Every readable saved game, the most recently modified first.
    std::vector<SavedGameMetadata> ListSavedGames();

    // The best score and the highest progress are kept; a lower report changes nothing.
    bool RecordScore(const std::string& leaderboardId, std::int64_t score, std::int64_t nowMs);
    bool RecordProgress(const std::string& achievementId, double percent, std::int64_t nowMs);
    std::map<std::string, ScoreEntry> Scores();
    std::map<std::string, ProgressEntry> Progress();

private:
    // IsValidName, with a log line naming the refused name and the operation.
    bool Admits(const std::string& name, const char* operation) const;
    std::optional<std::string> ReadFile(const std::string& fileName, bool& unreadable);
    bool WriteFile(const std::string& fileName, const std::string& bytes);
    void SetAside(const std::string& fileName);
    std::vector<std::string> FileNames();

    std::filesystem::path folder_;
    const Log& log_;
    std::map<std::string, std::string> memory_;  // the files, when there is no folder
};

}  // namespace ryn
