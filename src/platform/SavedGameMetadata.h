// What the game-services platform tells about a saved game, and what the game asks of it: the
// metadata of a saved game, the update committed with new data, the statuses of the saved-game calls
// and the options of the saved-game picker.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>

namespace ryn {

// Played time as the platform keeps it: ticks of 100 ns, so the largest value is 2^63 - 1 ticks.
using PlayedDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class SavedGameStatus {
    Success,
    NotSignedIn,   // no player is signed in
    BadName,       // the name is not a plain saved-game name (ASCII letters, digits, '-', '_')
    NotOpen,       // read or commit with metadata that did not come from an open
    IoError,       // the storage could not be read or written
    ConflictLost,  // commit dropped: another version with a longer played time was written meanwhile
    WritesOff,     // commit refused: this run of the game only reads its saved games
};

const char* SavedGameStatusName(SavedGameStatus status);

enum class SavedGameSource { ReadCacheOrNetwork, ReadNetworkOnly };

// How an open settles two versions written from different devices.
enum class ConflictResolution { UseLongestPlaytime, UseMostRecentlySaved };

// A longer description is cut where a saved game is read: far above the game's own ("Saved Game at "
// and a date), the bound keeps a stray file from costing memory in the picker.
constexpr std::size_t kMaxDescriptionBytes = 512;

struct SavedGameMetadata {
    std::string fileName;  // empty for "create a new saved game" from the picker
    std::string description;
    PlayedDuration totalPlayedTime{};
    std::int64_t lastModifiedMs = 0;  // milliseconds since the Unix epoch, 0 when never written
    bool isOpen = false;              // true on metadata handed out by an open, the key to read and commit
    // The platform's bookkeeping of the open: the version it saw, and the rule it was opened with.
    std::uint64_t revision = 0;
    ConflictResolution resolution = ConflictResolution::UseLongestPlaytime;
};

struct SavedGameMetadataUpdate {
    std::optional<PlayedDuration> playedTime;
    std::optional<std::string> description;
};

enum class SelectUIStatus { SavedGameSelected, UserClosedUI, NotSignedIn, Failed };

struct SavedGamePickerOptions {
    std::string title;
    std::string titleKey = {};  // the title's string-table key, so it follows the player's language
    unsigned maxDisplayed = 5;
    bool allowCreate = true;
    bool allowDelete = true;
};

}  // namespace ryn
