// Each call does its work in the posted task, so the state a result reports is the state of the frame
// it arrives in, as with a platform that answers over the network.
#include "platform/LocalGameServices.h"

#include <utility>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/WallClock.h"
#include "platform/GameServicesScreens.h"

namespace ryn {

namespace {

// Whether the version written meanwhile wins over the one being committed.
bool OtherVersionWins(const SavedGameMetadata& other, const SavedGameMetadata& committed, ConflictResolution rule) {
    // Both comparisons are strict, so a tie goes to the version being committed. In the time
    // comparison that version carries the current clock reading, so the stored one wins only if it
    // is stamped later than that.
    if (rule == ConflictResolution::UseLongestPlaytime) return other.totalPlayedTime > committed.totalPlayedTime;
    return other.lastModifiedMs > committed.lastModifiedMs;
}

// What reading the stored game means for a read or a commit: a missing one reads as empty.
SavedGameStatus ReadStatus(LocalCloudStore::LoadStatus load) {
    // Found and Missing both count as success, so a caller that must tell them apart has to look
    // at the load status itself, as Commit does for the revision.
    switch (load) {
        case LocalCloudStore::LoadStatus::BadName: return SavedGameStatus::BadName;
        case LocalCloudStore::LoadStatus::Unreadable: return SavedGameStatus::IoError;
        case LocalCloudStore::LoadStatus::Found:
        case LocalCloudStore::LoadStatus::Missing: break;
    }
    return SavedGameStatus::Success;
}

}  // namespace

LocalGameServices::LocalGameServices(LocalGameServicesOptions options, MainThreadQueue& queue, const Log& log,
                                     const WallClock& clock)
    : options_(std::move(options)), queue_(queue), log_(log), clock_(clock), store_(options_.cloudFolder, log) {}

// A task still queued when the service goes away is dropped instead of reaching a destroyed service.
void LocalGameServices::Post(std::function<void()> work) {
    // The tasks capture this, and the weak pointer tells them whether it still exists. A dropped
    // task does not call its done callback. The pointer is not held during work, so the service
    // must not be destroyed on another thread while the queue runs.
    queue_.Post([alive = std::weak_ptr<bool>(alive_), work = std::move(work)] {
        if (alive.lock()) work();
    });
}

void LocalGameServices::SignIn(SignInDone done) {
    Post([this, done = std::move(done)] {
        // The state changes before done is called, so the callback already sees the new value from
        // IsSignedIn.
        signedIn_ = !options_.signInFails;
        if (!signedIn_) log_.Info("game services: sign-in refused (the local service is set to fail it)");
        if (done) done(signedIn_);
    });
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, ReportDone done) {
    Post([this, leaderboardId, score, done = std::move(done)] {
        // The order matters: WritesRefused may log, so it is asked only for a signed-in player,
        // and the store is reached only when both checks pass. The time is read when the task
        // runs, not when the score was reported.
        const bool ok = signedIn_ && !WritesRefused() && store_.RecordScore(leaderboardId, score, clock_.UnixMillis());
        if (done) done(ok);
    });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, ReportDone done) {
    Post([this, achievementId, percent, done = std::move(done)] {
        // Same order of checks as in ReportScore; false covers a signed-out player, writes being
        // off and a failed write alike.
        const bool ok = signedIn_ && !WritesRefused() &&
                        store_.RecordProgress(achievementId, percent, clock_.UnixMillis());
        if (done) done(ok);
    });
}

bool LocalGameServices::WritesRefused() {
    if (!options_.writesOff) return false;
    // The flag keeps a run with many reports from repeating this line for each of them.
    if (!toldWritesOff_) log_.Info("game services: this run writes nothing to the cloud folder; it only reads it");
    toldWritesOff_ = true;
    return true;
}

std::string LocalGameServices::TitleOf(const std::vector<CatalogueEntry>& catalogue, const std::string& id) const {
    for (const auto& entry : catalogue) {
        if (entry.id == id) return entry.titleKey;
    }
    // An identifier that is not in the catalogue is shown as it stands, so the overlay still has a
    // title.
    return id;
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    Post([this, leaderboardId] {
        // Both conditions are tested when the task runs, so a sign-in posted earlier has already
        // taken effect by then.
        if (!signedIn_ || !screens_) {
            log_.Info(signedIn_ ? "game services: no screen to show the leaderboard on"
                                : "game services: leaderboard asked for without a signed-in player");
            return;
        }
        LeaderboardView view;
        view.titleKey = TitleOf(options_.leaderboards, leaderboardId);
        view.playerName = options_.playerName;
        const auto scores = store_.Scores();
        // Without a recorded score the view keeps its default score and time, and the leaderboard
        // is still shown.
        if (const auto it = scores.find(leaderboardId); it != scores.end()) {
            view.score = it->second.score;
            view.modifiedMs = it->second.modifiedMs;
        }
        screens_->ShowLeaderboard(view);
    });
}

void LocalGameServices::ShowAchievements() {
    Post([this] {
        if (!signedIn_ || !screens_) {
            log_.Info(signedIn_ ? "game services: no screen to show the achievements on"
                                : "game services: achievements asked for without a signed-in player");
            return;
        }
        const auto progress = store_.Progress();
        std::vector<AchievementView> views;
        // Goes through the catalogue and not the stored progress: achievements appear in catalogue
        // order, those without progress keep the view's defaults, and stored identifiers outside
        // the catalogue are not shown.
        for (const auto& entry : options_.achievements) {
            AchievementView view;
            view.titleKey = entry.titleKey;
            if (const auto it = progress.find(entry.id); it != progress.end()) {
                view.percent = it->second.percent;
                view.modifiedMs = it->second.modifiedMs;
            }
            views.push_back(view);
        }
        screens_->ShowAchievements(views);
    });
}

void LocalGameServices::OpenSavedGame(const std::string& name, SavedGameSource, ConflictResolution resolution,
                                      OpenDone done) {
    // There is no network copy apart from the folder, so both sources read the same file.
    Post([this, name, resolution, done = std::move(done)] {
        // On failure the callback receives this default metadata, since Open fills it only on
        // success.
        SavedGameMetadata metadata;
        const SavedGameStatus status = Open(name, resolution, metadata);
        if (done) done(status, metadata);
    });
}

SavedGameStatus LocalGameServices::Open(const std::string& name, ConflictResolution resolution,
                                        SavedGameMetadata& out) {
    if (!signedIn_) return SavedGameStatus::NotSignedIn;
    StoredSavedGame game;
    switch (store_.LoadSavedGame(name, game)) {
        case LocalCloudStore::LoadStatus::BadName: return SavedGameStatus::BadName;
        case LocalCloudStore::LoadStatus::Unreadable: return SavedGameStatus::IoError;
        // A game that does not exist opens successfully as an empty one carrying the requested
        // name, so a first save takes the same open and commit path as later ones.
        case LocalCloudStore::LoadStatus::Missing:
            game.metadata = SavedGameMetadata{};
            game.metadata.fileName = name;
            break;
        case LocalCloudStore::LoadStatus::Found: break;
    }
    out = game.metadata;
    // Being open is only a mark on the caller's copy: nothing is locked in the store, and the same
    // game can be opened twice. Commit uses the revision in that copy to notice a write in
    // between.
    out.isOpen = true;
    out.resolution = resolution;
    return SavedGameStatus::Success;
}

void LocalGameServices::ReadSavedGame(const SavedGameMetadata& opened, ReadDone done) {
    Post([this, opened, done = std::move(done)] {
        std::vector<std::uint8_t> data;
        SavedGameStatus status = SavedGameStatus::Success;
        StoredSavedGame game;
        if (!signedIn_)
            status = SavedGameStatus::NotSignedIn;
        else if (!opened.isOpen)
            status = SavedGameStatus::NotOpen;
        else
            status = ReadStatus(store_.LoadSavedGame(opened.fileName, game));
        // For a missing game the data is empty and the status still Success.
        if (status == SavedGameStatus::Success) data = std::move(game.data);
        if (done) done(status, data);
    });
}

void LocalGameServices::CommitSavedGame(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update,
                                        std::vector<std::uint8_t> data, CommitDone done) {
    // The lambda is mutable so that data can be moved on into Commit; captures are const otherwise
    // and would be copied.
    Post([this, opened, update, data = std::move(data), done = std::move(done)]() mutable {
        // Starts as the caller's metadata, so a commit that fails early hands back what was passed
        // in.
        SavedGameMetadata written = opened;
        const SavedGameStatus status = Commit(opened, update, std::move(data), written);
        if (done) done(status, written);
    });
}

SavedGameStatus LocalGameServices::Commit(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update,
                                          std::vector<std::uint8_t> data, SavedGameMetadata& out) {
    // These checks come before any access to the store; with writes off, even a damaged file is
    // not set aside by a commit.
    if (!signedIn_) return SavedGameStatus::NotSignedIn;
    if (!opened.isOpen) return SavedGameStatus::NotOpen;
    if (WritesRefused()) return SavedGameStatus::WritesOff;

    // Starts from the metadata of the open, so a field the update leaves unset keeps its opened
    // value.
    StoredSavedGame next{.metadata = opened, .data = std::move(data)};
    if (update.playedTime) next.metadata.totalPlayedTime = *update.playedTime;
    if (update.description) next.metadata.description = *update.description;
    next.metadata.lastModifiedMs = clock_.UnixMillis();

    // Another game sharing the folder may have written since this one opened: that is the conflict
    // the open's rule settles, here and now instead of at the next open.
    StoredSavedGame current;
    const auto found = store_.LoadSavedGame(opened.fileName, current);
    if (const SavedGameStatus read = ReadStatus(found); read != SavedGameStatus::Success) return read;
    // A missing game counts as revision 0, so its first commit writes revision 1.
    const std::uint64_t currentRevision = found == LocalCloudStore::LoadStatus::Found ? current.metadata.revision : 0;
    // Say the game was opened at revision 3 and the store now holds 4. If the stored version wins
    // by the rule, the commit ends as ConflictLost and hands back its metadata; if not, the new
    // data is written as revision 5. With equal revisions the rule is not consulted.
    if (currentRevision != opened.revision && OtherVersionWins(current.metadata, next.metadata, opened.resolution)) {
        log_.Info("game services: saved game '" + opened.fileName + "' kept the version written meanwhile");
        out = current.metadata;
        return SavedGameStatus::ConflictLost;
    }
    // Counts on from the stored revision, not the opened one, so that other holders of an older
    // copy notice this write too.
    next.metadata.revision = currentRevision + 1;
    // The returned metadata is closed, so the game must be opened again before the next commit,
    // which would otherwise give NotOpen.
    next.metadata.isOpen = false;
    if (!store_.WriteSavedGame(next)) return SavedGameStatus::IoError;
    out = next.metadata;
    return SavedGameStatus::Success;
}

void LocalGameServices::ShowSavedGamePicker(const SavedGamePickerOptions& options, SelectDone done) {
    Post([this, options, done = std::move(done)]() mutable {
        if (!signedIn_ || !screens_) {
            if (screens_)
                log_.Info("game services: saved-game picker asked for without a signed-in player");
            else
                log_.Info("game services: no screen to show the saved-game picker on");
            // A missing sign-in takes precedence in the status: Failed is reported only when the
            // player is signed in but there is no screen.
            if (done) done(signedIn_ ? SelectUIStatus::Failed : SelectUIStatus::NotSignedIn, SavedGameMetadata{});
            return;
        }
        SavedGamePickerOptions shown = options;
        // The picker is handed the store directly and so bypasses WritesRefused; deletion has to
        // be switched off here when writes are off.
        shown.allowDelete = options.allowDelete && !options_.writesOff;
        // The callback moves into the picker, so this task does not call it on this path.
        screens_->ShowSavedGamePicker(std::make_shared<SavedGamePicker>(shown, store_, queue_, std::move(done)));
    });
}

}  // namespace ryn
