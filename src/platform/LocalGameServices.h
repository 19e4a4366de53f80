// The game services of the desktop build, working without any network: sign-in succeeds at once
// (or fails, when the options say so, to try the game's failure paths), saved games, scores and
// achievement progress live in a local cloud folder (LocalCloudStore), and the leaderboard, the
// achievements and the saved-game picker are overlays drawn by the screens it is given. With writes
// off (a second game on one data folder, which saves nothing) it reads the folder but never changes it.
//
// Every result is posted to the engine's main-thread queue and so arrives at the start of a later frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameServices.h"
#include "platform/LocalCloudStore.h"

namespace ryn {

class GameServicesScreens;
class Log;
class MainThreadQueue;
class WallClock;

struct CatalogueEntry {
    std::string id;        // the configured identifier the game reports to
    std::string titleKey;  // localisation key of its title on the overlays
};

struct LocalGameServicesOptions {
    std::filesystem::path cloudFolder{};  // empty: kept in memory for this run
    bool signInFails = false;
    bool writesOff = false;  // saved games, scores and progress are read, never written or deleted
    std::string playerName = "Player";
    std::vector<CatalogueEntry> leaderboards{};
    std::vector<CatalogueEntry> achievements{};
};

class LocalGameServices final : public GameServices {
public:
    // The clock stamps what is written (saved games, scores, progress); it must outlive the service.
    LocalGameServices(LocalGameServicesOptions options, MainThreadQueue& queue, const Log& log, const WallClock& clock);

    // The overlays; without them the Show calls only log. The screens must outlive their use here.
    void SetScreens(GameServicesScreens* screens) { screens_ = screens; }
    const LocalGameServicesOptions& Options() const { return options_; }
    LocalCloudStore& Store() { return store_; }

    bool IsSupported() const override { return true; }
    void SignIn(SignInDone done) override;
    bool IsSignedIn() const override { return signedIn_; }

    void ReportScore(const std::string& leaderboardId, std::int64_t score, ReportDone done) override;
    void ReportProgress(const std::string& achievementId, double percent, ReportDone done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void ShowAchievements() override;

    void OpenSavedGame(const std::string& name, SavedGameSource source, ConflictResolution resolution,
                       OpenDone done) override;
    void ReadSavedGame(const SavedGameMetadata& opened, ReadDone done) override;
    void CommitSavedGame(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update,
                         std::vector<std::uint8_t> data, CommitDone done) override;
    void ShowSavedGamePicker(const SavedGamePickerOptions& options, SelectDone done) override;

private:
    SavedGameStatus Open(const std::string& name, ConflictResolution resolution, SavedGameMetadata& out);
    SavedGameStatus Commit(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update,
                           std::vector<std::uint8_t> data, SavedGameMetadata& out);
    void Post(std::function<void()> work);
    std::string TitleOf(const std::vector<CatalogueEntry>& catalogue, const std::string& id) const;
    // True (and said once in the log) when this run writes nothing to the cloud folder.
    bool WritesRefused();

    LocalGameServicesOptions options_;
    MainThreadQueue& queue_;
    const Log& log_;
    const WallClock& clock_;
    LocalCloudStore store_;
    GameServicesScreens* screens_ = nullptr;
    bool signedIn_ = false;
    bool toldWritesOff_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ryn
