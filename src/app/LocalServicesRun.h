// The local outside services of one run of the program (game services, advertising with the house
// ads, analytics and push messages, the social network) and the cloud save over them, owned here
// and handed to the game in one Services object that the run's engine holds while the run lasts.
// Declared after the engine, so the services go before it does.
#pragma once

#include <chrono>
#include <memory>

#include "platform/Services.h"

namespace ryn {

class AdService;
class Config;
class Engine;
class GameServicesOverlays;
class LocalAnalytics;
class LocalGameServices;
class LocalSocialNetwork;
class SavedGames;
struct CommandLine;

class LocalServicesRun final {
public:
    // `config` is the run's configuration, read once by the program.
    LocalServicesRun(const CommandLine& options, const Config& config, Engine& engine);
    ~LocalServicesRun();
    LocalServicesRun(const LocalServicesRun&) = delete;
    LocalServicesRun& operator=(const LocalServicesRun&) = delete;

    // How long a closed window waits for the cloud work under way, so that with the program's own
    // ending it is gone within 3 s.
    static constexpr std::chrono::milliseconds kExitWait{2500};

    LocalGameServices& Games() { return *games_; }
    SavedGames& Cloud() { return *cloud_; }
    // At exit: lets a cloud sync or save that is under way reach its end within `bound`, running only
    // the queued service results (no frames), so a save asked for just before the window closed is
    // not lost; one that has not ended by then is dropped, and the program ends anyway.
    void FinishCloudWork(std::chrono::milliseconds bound);

private:
    std::unique_ptr<GameServicesOverlays> overlays_;
    std::unique_ptr<LocalGameServices> games_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<LocalAnalytics> analytics_;
    std::unique_ptr<LocalSocialNetwork> social_;
    std::unique_ptr<SavedGames> cloud_;
    Services services_;
    Engine& engine_;
};

}  // namespace ryn
