// The cloud save's operations: open, read, merge, (set aside), write, finish.
#include "cloud/SavedGames.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "cloud/CloudMerge.h"
#include "cloud/DailyStore.h"
#include "cloud/PlayedTime.h"
#include "cloud/SavedGameData.h"
#include "coins/StarCoins.h"
#include "engine/Engine.h"
#include "platform/GameServices.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "state/TallyStore.h"

namespace ryn {

namespace {

// Runs each cloud operation as a chain of asynchronous answers: Open, Opened, Loaded,
// MergeAndWrite, Write and Written, with a detour through SetAside and WriteAside when the record
// is unreadable. The Operation is copied into each callback, and running_ keeps an entry under its
// id until it finishes or passes kAnswerSeconds. Answers in the chain first ask Live, so a late
// one is logged and ignored. The merge reaches the local preferences before the cloud is written,
// so a failed write costs the device nothing, and savePending_ makes a later operation write.
constexpr const char* kPickerTitle = "Select saved game";
constexpr const char* kPickerTitleKey = "SelectSavedGame";
constexpr unsigned kPickerCount = 5;
constexpr const char* kSetAsideDescription = "Set aside: not a readable saved game";

std::tm ToTm(const LocalDateTime& t) {
    // std::tm counts years from 1900 and months and days of the year from 0: 1 March 2024 gives
    // tm_year 124, tm_mon 2 and tm_yday 60.
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_wday = t.weekday;
    tm.tm_yday = t.dayOfYear - 1;
    return tm;
}

// The date and time in the device's own short format, as the player would read it. A stream of its
// own carries the device's locale, so the process-wide locale (and every number the game writes)
// stays the C one.
std::string DeviceDateTime(const LocalDateTime& now) {
    std::ostringstream text;
    try {
        text.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        // The environment names a locale this system lacks: the C format still tells the time.
    }
    const std::tm tm = ToTm(now);
    text << std::put_time(&tm, "%x %X");
    return text.str();
}

// "save" and the milliseconds since the Unix epoch: a new name at each creation.
std::string NewSaveName(const WallClock& clock) { return "save" + std::to_string(clock.UnixMillis()); }

// "<name>-damaged-" and the date, time and operation: a name no other saved game has.
std::string SetAsideName(const std::string& name, const LocalDateTime& t, std::uint64_t operation) {
    // The width applies only to the next value, so it is set for each number, while the fill
    // character stays. Operation 12 on "save" at 09:05:03 on 7 March 2025 gives
    // "save-damaged-20250307090503-12".
    std::ostringstream text;
    text << name << "-damaged-" << std::setfill('0') << std::setw(4) << t.year << std::setw(2) << t.month
         << std::setw(2) << t.day << std::setw(2) << t.hour << std::setw(2) << t.minute << std::setw(2) << t.second
         << '-' << operation;
    return text.str();
}

void SetIfChanged(std::string_view key, int was, int now) {
    if (was != now) SecurePlayerPrefs::SetInt(key, now);
}

// Stores what the merge added to the local record; the merge never lowers a local value.
void StoreLocally(const SavedGameData& local, const SavedGameData& merged) {
    // Version, IsAds and NumStarcoin have no line in this function: the merge leaves the first two
    // local, and the balance follows from the ledger.
    for (int w = 1; w <= RynData::_num_World; ++w) {
        const auto i = static_cast<std::size_t>(w - 1);
        SetIfChanged(RynData::dataClearedLevelWorld(w), local.Progress()[i], merged.Progress()[i]);
    }
    // The ledger is merged into the stored one, while the daily record and the tally below are
    // replaced whole; their merged versions already contain the local data.
    if (merged.Coins != local.Coins) StarCoins::Merge(merged.Coins);
    if (merged.Daily != local.Daily) DailyStore::Store(merged.Daily);
    if (merged.Tally != local.Tally) TallyStore::Store(merged.Tally);
    SetIfChanged(RynData::dataFBRequest, local.FbRequest, merged.FbRequest);
    SetIfChanged(RynData::dataReviewReq, local.ReviewReuqest, merged.ReviewReuqest);
    SetIfChanged(RynData::Zel_ClearedLevel, local.Zel_ClearedLevel, merged.Zel_ClearedLevel);
    SetIfChanged(RynData::Zel_GetStar10, local.Zel_GetStar10, merged.Zel_GetStar10);
    SetIfChanged(RynData::Zel_GetStar20, local.Zel_GetStar20, merged.Zel_GetStar20);
}

// The longer of the two played times: each device adds its own play to what it last knew.
void TakePlayedTime(const SavedGameData& cloud, PlayedDuration cloudPlayed) {
    // "0" is what a record without a version reads as; its played time is not taken over.
    if (cloud.Version == "0") return;
    const PlayedDuration stored = PlayedTime::Parse(SecurePlayerPrefs::GetString(RynData::PlayedTime, "0"));
    if (cloudPlayed > stored) SecurePlayerPrefs::SetString(RynData::PlayedTime, PlayedTime::Format(cloudPlayed));
}

}  // namespace

SavedGames::SavedGames(Engine& engine, GameServices& games) : engine_(engine), games_(games) {}

// Operations still under way never finish here: the next cloud save's first operation must not wait
// for them.
SavedGames::~SavedGames() { RynData::isGPGSProcessing = false; }

std::string SavedGames::GameVersion() { return RYN_VERSION; }

SavedGames::OperationId SavedGames::GPGSync() { return Start(false); }

SavedGames::OperationId SavedGames::GPGSave() { return Start(true); }

// Sync and save run the same chain and differ only in whether MergeAndWrite may skip the write.
// isSaving outlives the call: OpenSavedGame uses it as the mode for a game chosen in the picker.
SavedGames::OperationId SavedGames::Start(bool saving) {
    isSaving = saving;
    return Open(Operation{.name = std::string(RynData::SavedGame), .saving = saving, .counted = true});
}

void SavedGames::OpenSavedGameUI() {
    SavedGamePickerOptions options;
    options.title = kPickerTitle;
    options.titleKey = kPickerTitleKey;
    options.maxDisplayed = kPickerCount;
    options.allowCreate = true;
    options.allowDelete = true;
    games_.ShowSavedGamePicker(options, WhileAlive([this](SelectUIStatus status, const SavedGameMetadata& metadata) {
                                   OnSavedGameSelected(status, metadata);
                               }));
}

void SavedGames::OnSavedGameSelected(SelectUIStatus status, const SavedGameMetadata& metadata) {
    if (status != SelectUIStatus::SavedGameSelected) return;
    std::string name = metadata.fileName;
    // A selection without a file name is taken as a request for a new saved game, so it gets a
    // name from the clock and the mode changes to saving.
    if (name.empty()) {
        name = NewSaveName(engine_.GetWallClock());
        isSaving = true;
    }
    OpenSavedGame(name);
}

void SavedGames::OpenSavedGame(const std::string& name) {
    // Not counted, so it appears in neither Processing() nor UnderWay(), though the time limit
    // still applies to it.
    Open(Operation{.name = name, .saving = isSaving, .counted = false});
}

SavedGames::OperationId SavedGames::Open(Operation operation) {
    // Ends overdue operations first: one that ran out of time sets savePending_, and the operation
    // opened here then writes even if it is only a sync.
    EndOverdue();
    operation.id = nextId_++;
    // The id is new at each opening, while the number stays with the operation through its
    // retries. One opened as 7 and reopened under id 9 still reports 7, the number its caller was
    // given.
    if (operation.number == 0) operation.number = operation.id;
    // Registered before the service is called, because an answer delivered during that call would
    // otherwise find no entry and be ignored.
    running_[operation.id] = Running{engine_.GetTime().unscaledTime, operation.counted, operation.number};
    UpdateProcessing();
    games_.OpenSavedGame(operation.name, SavedGameSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                         WhileAlive([this, operation](SavedGameStatus status, const SavedGameMetadata& metadata) {
                             Opened(operation, status, metadata);
                         }));
    return operation.number;
}

void SavedGames::Opened(const Operation& operation, SavedGameStatus status, const SavedGameMetadata& metadata) {
    if (!Live(operation)) return;
    if (status != SavedGameStatus::Success) {
        engine_.GetLog().Info(std::string("cloud save: open failed: ") + SavedGameStatusName(status));
        Finish(operation, false);
        return;
    }
    games_.ReadSavedGame(
        metadata, WhileAlive([this, operation, metadata](SavedGameStatus s, const std::vector<std::uint8_t>& bytes) {
            Loaded(operation, metadata, s, bytes);
        }));
}

void SavedGames::Loaded(const Operation& operation, const SavedGameMetadata& opened, SavedGameStatus status,
                        const std::vector<std::uint8_t>& bytes) {
    if (!Live(operation)) return;
    Log& log = engine_.GetLog();
    if (status != SavedGameStatus::Success) {
        log.Info(std::string("cloud save: read failed (") + SavedGameStatusName(status) +
                 "); nothing written, the next cloud operation merges again");
        Finish(operation, false);
        return;
    }
    // Empty contents hold nothing to merge or to keep, so the local record is written without
    // setting anything aside.
    if (bytes.empty()) {
        MergeAndWrite(operation, opened, std::nullopt);
        return;
    }
    std::size_t skipped = 0;
    const auto cloud = SavedGameData::FromBytes(bytes, &skipped);
    if (!cloud) {
        log.Warning("cloud save: '" + operation.name + "' is not a readable record; it is set aside before the write");
        SetAside(operation, opened, bytes);
        return;
    }
    if (skipped > 0)
        log.Warning("cloud save: " + std::to_string(skipped) + " coin entries of the record could not be read");
    // Must precede the write, which adds this session to the stored time. With 1,000 ms stored,
    // 5,000 ms in the cloud and 200 ms played since, the total written is 5,200.
    TakePlayedTime(*cloud, opened.totalPlayedTime);
    MergeAndWrite(operation, opened, cloud);
}

// The damaged record goes under a name of its own first; the write over it waits for that copy.
void SavedGames::SetAside(const Operation& operation, const SavedGameMetadata& opened,
                          std::vector<std::uint8_t> damaged) {
    // The operation id keeps two names apart even when both are made within the same second.
    const std::string aside = SetAsideName(operation.name, engine_.GetWallClock().Now(), operation.id);
    // The callback carries `opened` as well as the damaged bytes, since the later write goes to
    // the original saved game and not to the copy. It is mutable so that the bytes can be moved
    // on.
    games_.OpenSavedGame(aside, SavedGameSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                         WhileAlive([this, operation, opened, damaged = std::move(damaged)](
                                        SavedGameStatus status, const SavedGameMetadata& copy) mutable {
                             if (!Live(operation)) return;
                             if (status != SavedGameStatus::Success) {
                                 NotSetAside(operation);
                                 return;
                             }
                             WriteAside(operation, opened, copy, std::move(damaged));
                         }));
}

void SavedGames::WriteAside(const Operation& operation, const SavedGameMetadata& opened, const SavedGameMetadata& copy,
                            std::vector<std::uint8_t> damaged) {
    SavedGameMetadataUpdate update;
    update.description = kSetAsideDescription;
    games_.CommitSavedGame(
        copy, update, std::move(damaged),
        WhileAlive([this, operation, opened](SavedGameStatus status, const SavedGameMetadata& kept) {
            if (!Live(operation)) return;
            if (status != SavedGameStatus::Success) {
                NotSetAside(operation);
                return;
            }
            engine_.GetLog().Info("cloud save: the damaged record is kept as '" + kept.fileName + "'");
            // Only a confirmed copy leads here. Passing no cloud record makes the local one
            // replace the damaged one without a merge.
            MergeAndWrite(operation, opened, std::nullopt);
        }));
}

// The damaged record stays in the cloud as it was. Finishing with false leaves savePending_ set,
// so the next operation that gets as far as the merge writes.
void SavedGames::NotSetAside(const Operation& operation) {
    engine_.GetLog().Warning("cloud save: could not set the damaged record aside; nothing written");
    Finish(operation, false);
}

void SavedGames::MergeAndWrite(const Operation& operation, const SavedGameMetadata& opened,
                               const std::optional<SavedGameData>& cloud) {
    // A damaged daily record or tally is set aside before the merge replaces it.
    DailyStore::Load(engine_.GetLog());
    TallyStore::Load(engine_.GetLog());
    // Has to follow the two loads: it reads through Stored(), which turns unreadable text into an
    // empty record and would leave nothing to show that data was damaged.
    const SavedGameData local = SavedGameData::FromPreferences(GameVersion());
    const SavedGameData merged = cloud ? CloudMerge::Merge(local, *cloud) : local;
    StoreLocally(local, merged);
    // A write is skipped only for a sync, with no earlier write outstanding, whose merge equals
    // the cloud record. The comparison includes Version and IsAds, which the merge takes from this
    // device, so a new game version alone is enough to cause a write.
    if (!operation.saving && !savePending_ && cloud && merged == *cloud) {
        Finish(operation, true);
        return;
    }
    Write(operation, opened, merged);
}

void SavedGames::Write(const Operation& operation, const SavedGameMetadata& opened, const SavedGameData& record) {
    const LocalDateTime now = engine_.GetWallClock().Now();
    const PlayedDuration stored = PlayedTime::Parse(SecurePlayerPrefs::GetString(RynData::PlayedTime, "0"));
    const PlayedDuration total = PlayedTime::SaturatingAdd(stored, PlayedTime::Between(RynData::LoadedTime, now));
    SecurePlayerPrefs::SetString(RynData::PlayedTime, PlayedTime::Format(total));
    // Moves the starting point along with the stored total, or the same stretch would count twice.
    // Loaded at 10:00, writes at 10:05 and 10:08 add 5 and 3 minutes, not 5 and 8. Both values
    // change before the commit, so the time is kept locally even if the cloud write fails.
    RynData::LoadedTime = now;

    SavedGameMetadataUpdate update;
    update.playedTime = total;
    update.description = "Saved Game at " + DeviceDateTime(now);
    games_.CommitSavedGame(opened, update, record.ToBytes(),
                           WhileAlive([this, operation](SavedGameStatus status, const SavedGameMetadata&) {
                               Written(operation, status);
                           }));
}

void SavedGames::Written(const Operation& operation, SavedGameStatus status) {
    if (!Live(operation)) return;
    // Each retry opens and reads the saved game afresh, so the other device's version goes through
    // the merge. Once tries reaches 2, a lost conflict ends like any other failed write.
    if (status == SavedGameStatus::ConflictLost && operation.tries < 2) {
        // Another device wrote meanwhile: merge its version too and write again.
        engine_.GetLog().Info("cloud save: another version was written meanwhile; merging it");
        Operation again = operation;
        ++again.tries;
        // Removed without Finish, so listeners hear nothing yet: the operation goes on under a new
        // id, and its end is announced once, under the same number.
        running_.erase(operation.id);
        Open(again);
        return;
    }
    if (status != SavedGameStatus::Success) {
        engine_.GetLog().Info(std::string("cloud save: write not kept (") + SavedGameStatusName(status) +
                              "); the next cloud operation writes again");
    }
    Finish(operation, status == SavedGameStatus::Success);
}

bool SavedGames::Live(const Operation& operation) {
    // Makes an answer that arrives past the limit count as late even if nothing has checked the
    // time since.
    EndOverdue();
    if (running_.contains(operation.id)) return true;
    engine_.GetLog().Info("cloud save: an answer came after its operation had ended; ignored");
    return false;
}

void SavedGames::EndOverdue() {
    const double now = engine_.GetTime().unscaledTime;
    for (auto it = running_.begin(); it != running_.end();) {
        // An operation ends once exactly kAnswerSeconds have passed. The iterator moves on either
        // by the increment or by what erase returns, since the erased one is no longer valid.
        if (now - it->second.startedAt < kAnswerSeconds) {
            ++it;
            continue;
        }
        engine_.GetLog().Warning("cloud save: no answer from the game services in time; the operation ended");
        // Whether the write reached the cloud is unknown at this point, so the next operation must
        // write. operationEnded_ is not invoked on this path; the operation just disappears from
        // UnderWay().
        savePending_ = true;
        it = running_.erase(it);
    }
    UpdateProcessing();
}

bool SavedGames::Processing() {
    // Refreshes the flag before it is read, so an operation that never got its answer cannot hold
    // it at true past the limit.
    EndOverdue();
    return RynData::isGPGSProcessing;
}

std::vector<SavedGames::OperationId> SavedGames::UnderWay() {
    EndOverdue();
    std::vector<OperationId> numbers;
    for (const auto& [id, running] : running_) {
        // Gives the numbers that GPGSync and GPGSave returned, not the ids, so callers can match
        // them even after a retry.
        if (running.counted) numbers.push_back(running.number);
    }
    return numbers;
}

void SavedGames::UpdateProcessing() {
    // Recomputed from the running operations instead of switched on and off: when one of two
    // overlapping syncs ends, the flag stays true for the other.
    RynData::isGPGSProcessing =
        std::any_of(running_.begin(), running_.end(), [](const auto& entry) { return entry.second.counted; });
}

void SavedGames::Finish(const Operation& operation, bool reachedCloud) {
    // Set both ways: reaching the cloud clears a write left over from earlier, and a failure asks
    // the next operation for one.
    savePending_ = !reachedCloud;
    running_.erase(operation.id);
    UpdateProcessing();
    // Comes last, so a listener that asks Processing() or starts another operation finds this one
    // already removed.
    operationEnded_.Invoke(operation.number);
}

}  // namespace ryn
