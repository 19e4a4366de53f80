// The cloud save's operations: open, then read and merge or write, then finish.
#include "cloud/SavedGames.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "cloud/CloudMerge.h"
#include "cloud/PlayedTime.h"
#include "cloud/SavedGameData.h"
#include "economy/StarCoins.h"
#include "engine/Engine.h"
#include "platform/GameServices.h"
#include "state/MainMenuObject.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

constexpr const char* kPickerTitle = "Select saved game";
constexpr const char* kPickerTitleKey = "SelectSavedGame";
constexpr unsigned kPickerCount = 5;

std::tm ToTm(const LocalDateTime& t) {
    // std::tm counts years from 1900 and months and days of the year from 0, so March 2024 becomes
    // tm_year 124 and tm_mon 2.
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
std::string NewSaveName() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return "save" + std::to_string(ms.count());
}

// Overwrites the stored values without comparing them, so callers pass progress that has already
// been merged or has won as a whole.
void StoreProgress(const WorldProgress& progress) {
    for (int w = 1; w <= RynData::_num_World; ++w) {
        SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(w), progress[static_cast<std::size_t>(w - 1)]);
    }
}

}  // namespace

SavedGames& SavedGames::Instance() {
    static SavedGames instance;
    return instance;
}

std::string SavedGames::GameVersion() { return RYN_VERSION; }

void SavedGames::Bind(Engine& engine) { engine_ = &engine; }

void SavedGames::Release(const Engine& engine) {
    // An engine that is no longer the bound one changes nothing, so a late release of an old
    // engine cannot unbind its successor.
    if (engine_ != &engine) return;
    engine_ = nullptr;
    // Operations still under way answer on the released engine's main thread, so they never finish
    // here: the next engine's first operation must not wait for them.
    running_ = 0;
    isSaving = false;
    RynData::isGPGSProcessing = false;
}

Engine& SavedGames::BoundEngine() const {
    if (!engine_) throw std::logic_error("cloud save used before the program bound an engine");
    return *engine_;
}

void SavedGames::GPGSync() { Start(false); }

void SavedGames::GPGSave() { Start(true); }

// Counts the operation in before opening the saved game; Finish counts it out. Every path of a
// counted operation must therefore reach Finish exactly once, or isGPGSProcessing stays up.
void SavedGames::Start(bool saving) {
    // Called only for its check: it throws before the flag and the counter change, so a call
    // without a bound engine leaves no operation counted.
    BoundEngine();
    RynData::isGPGSProcessing = true;
    // A counter rather than a flag, because a sync and a save can overlap; processing ends only
    // when the last of them finishes.
    ++running_;
    isSaving = saving;
    OpenSavedGame(std::string(RynData::SavedGame), Operation{.saving = saving, .counted = true});
}

void SavedGames::OpenSavedGameUI() {
    SavedGamePickerOptions options;
    options.title = kPickerTitle;
    options.titleKey = kPickerTitleKey;
    options.maxDisplayed = kPickerCount;
    options.allowCreate = true;
    options.allowDelete = true;
    GameServices::Get().ShowSavedGamePicker(options, [this](SelectUIStatus status, const SavedGameMetadata& metadata) {
        OnSavedGameSelected(status, metadata);
    });
}

void SavedGames::OnSavedGameSelected(SelectUIStatus status, const SavedGameMetadata& metadata) {
    // Any other status ends here without Finish, since no operation has been started yet.
    if (status != SelectUIStatus::SavedGameSelected) return;
    std::string name = metadata.fileName;
    // An empty file name stands for a new saved game. It has nothing to read, so the mode is
    // switched to saving and the local record is written into it.
    if (name.empty()) {
        name = NewSaveName();
        isSaving = true;
    }
    OpenSavedGame(name);
}

void SavedGames::OpenSavedGame(const std::string& name) {
    // Takes over the mode of the last operation and is not counted, so it neither raises nor
    // lowers isGPGSProcessing.
    OpenSavedGame(name, Operation{.saving = isSaving, .counted = false});
}

void SavedGames::OpenSavedGame(const std::string& name, Operation operation) {
    GameServices::Get().OpenSavedGame(name, SavedGameSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                                      [this, operation](SavedGameStatus status, const SavedGameMetadata& metadata) {
                                          SavedGameOpened(operation, status, metadata);
                                      });
}

void SavedGames::SavedGameOpened(Operation operation, SavedGameStatus status, const SavedGameMetadata& metadata) {
    if (status != SavedGameStatus::Success) {
        BoundEngine().GetLog().Info(std::string("cloud save: open failed: ") + SavedGameStatusName(status));
        Finish(operation);
        return;
    }
    if (operation.saving) {
        // What the cloud holds first, so the write can keep a world in which it is ahead.
        GameServices::Get().ReadSavedGame(
            metadata, [this, operation, metadata](SavedGameStatus s, const std::vector<std::uint8_t>& bytes) {
                // A failed read or an unreadable record arrives as nullopt, and the local values
                // are then written as they stand.
                WriteLocalRecord(operation, metadata,
                                 s == SavedGameStatus::Success ? SavedGameData::FromBytes(bytes) : std::nullopt);
            });
        return;
    }
    GameServices::Get().ReadSavedGame(
        metadata, [this, operation, played = metadata.totalPlayedTime](SavedGameStatus s,
                                                                       const std::vector<std::uint8_t>& bytes) {
            SavedGameLoaded(operation, played, s, bytes);
        });
}

void SavedGames::WriteLocalRecord(Operation operation, const SavedGameMetadata& opened,
                                  const std::optional<SavedGameData>& cloud) {
    Engine& engine = BoundEngine();
    // The record is built when the write happens, not when the operation started, so it includes
    // progress that ProcessCloudData has just stored.
    SavedGameData record = SavedGameData::FromPreferences(GameVersion());
    // Another device may have gone further in some world since this one last synced; a save never
    // takes that progress back out of the cloud. The local values stay as they are until a sync.
    if (cloud) record.SetProgress(CloudMerge::LargerOfEach(record.Progress(), cloud->Progress()));

    const LocalDateTime now = engine.GetWallClock().Now();
    const PlayedDuration stored =
        PlayedTime::Parse(SecurePlayerPrefs::GetString(RynData::PlayedTime, "0"));
    // Adds the time since LoadedTime to the stored total: "60000" stored and one minute gone by
    // gives "120000". A clock that went back adds nothing.
    const PlayedDuration total = PlayedTime::SaturatingAdd(stored, PlayedTime::Between(RynData::LoadedTime, now));
    SecurePlayerPrefs::SetString(RynData::PlayedTime, PlayedTime::Format(total));
    // Moving the start to now makes the next save count only the time after this one; otherwise
    // the same stretch would be added again.
    RynData::LoadedTime = now;

    SavedGameMetadataUpdate update;
    // The open call resolves conflicts by the longest played time, so the running total has to
    // travel with every write.
    update.playedTime = total;
    update.description = "Saved Game at " + DeviceDateTime(now);
    GameServices::Get().CommitSavedGame(opened, update, record.ToBytes(),
                                        [this, operation](SavedGameStatus status, const SavedGameMetadata& metadata) {
                                            SavedGameWritten(operation, status, metadata);
                                        });
}

void SavedGames::SavedGameWritten(Operation operation, SavedGameStatus status, const SavedGameMetadata&) {
    if (status != SavedGameStatus::Success) {
        BoundEngine().GetLog().Info(std::string("cloud save: write not kept: ") + SavedGameStatusName(status));
    }
    // Reached after a failed write too, so the main menu still hears the end and the counter comes
    // down.
    Finish(operation);
}

void SavedGames::SavedGameLoaded(Operation operation, PlayedDuration cloudTotalPlayedTime, SavedGameStatus status,
                                 const std::vector<std::uint8_t>& bytes) {
    if (status != SavedGameStatus::Success) {
        BoundEngine().GetLog().Info(std::string("cloud save: read failed: ") + SavedGameStatusName(status));
        Finish(operation);
        return;
    }
    ProcessCloudData(operation, cloudTotalPlayedTime, bytes);
}

void SavedGames::ProcessCloudData(Operation operation, PlayedDuration cloudTotalPlayedTime, const std::vector<std::uint8_t>& bytes) {
    // The follow-up write inherits counted and continues the same operation. The branches that
    // start it return without Finish, so running_ falls once, at the end of the write, rather than
    // twice.
    const Operation write{.saving = true, .counted = operation.counted};
    // An opened saved game with no content has nothing to merge, so the local record becomes its
    // first content.
    if (bytes.empty()) {
        isSaving = true;
        OpenSavedGame(std::string(RynData::SavedGame), write);
        return;
    }
    const auto record = SavedGameData::FromBytes(bytes);
    if (!record) {
        // Writing over it would replace what may be the player's only other copy; leave both alone.
        BoundEngine().GetLog().Warning("cloud save: the saved game is not a readable record; nothing merged");
        Finish(operation);
        return;
    }
    switch (NeedUpdate(*record)) {
        case CloudMerge::kBothAhead:
            // The merged progress must be stored before the write is started, because
            // WriteLocalRecord reads the preferences again. With local 3, 1 and cloud 2, 4, both
            // the device and the cloud end up at 3, 4.
            StoreProgress(CloudMerge::LargerOfEach(LocalWorldProgress(), record->Progress()));
            [[fallthrough]];
        case CloudMerge::kLocalAhead:
            isSaving = true;
            OpenSavedGame(std::string(RynData::SavedGame), write);
            return;
        case CloudMerge::kCloudAhead:
            TakeOver(*record, cloudTotalPlayedTime);
            break;
        // Equal world progress leaves both sides untouched, even where coins or flags differ,
        // since the decision looks at nothing else.
        default:
            break;
    }
    Finish(operation);
}

void SavedGames::TakeOver(const SavedGameData& record, PlayedDuration cloudTotalPlayedTime) {
    // Replacing every world is right only because the caller has established kCloudAhead: no world
    // is further on locally.
    StoreProgress(record.Progress());
    StarCoins::Restore(record.NumStarcoin);
    // These two flags are only ever raised: a 0 in the record leaves a local 1 in place.
    if (record.FbRequest == 1) SecurePlayerPrefs::SetInt(RynData::dataFBRequest, 1);
    if (record.ReviewReuqest == 1) SecurePlayerPrefs::SetInt(RynData::dataReviewReq, 1);
    // A 0 is stored as 1, the lowest value the level list works with.
    SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, record.Zel_ClearedLevel == 0 ? 1 : record.Zel_ClearedLevel);
    SecurePlayerPrefs::SetInt(RynData::Zel_GetStar10, record.Zel_GetStar10);
    SecurePlayerPrefs::SetInt(RynData::Zel_GetStar20, record.Zel_GetStar20);
    // "0" is the default of a record that carried no version; the local played time is then kept.
    if (record.Version != "0") SecurePlayerPrefs::SetString(RynData::PlayedTime, PlayedTime::Format(cloudTotalPlayedTime));
}

int SavedGames::NeedUpdate(const SavedGameData& record) const {
    return CloudMerge::Decide(LocalWorldProgress(), record.Progress());
}

void SavedGames::Finish(Operation operation) {
    Engine& engine = BoundEngine();
    // Sent for picker operations as well, and after failures, but only while the main scene is the
    // active one.
    if (engine.ActiveSceneName() == SceneNames::Main) engine.SendMessage(engine.Find(kMainMenuObject), "LoadDone");
    // Uncounted operations never raised the counter, so they must not lower it. The check against
    // 0 keeps it from going negative after Release has reset it.
    if (operation.counted && running_ > 0) --running_;
    RynData::isGPGSProcessing = running_ > 0;
}

}  // namespace ryn
