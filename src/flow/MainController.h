// The main menu, "Main": the block-mode invitation highlight until a block level is
// cleared, and the menu's buttons: continue (the first uncleared level of the last world played,
// shown once a level was played, its label naming the level and brought up to date when a cloud
// operation ends), play, the block mode, leaderboard and achievements (signing in
// first when needed, then reporting the progress), cloud sync and the saved-game picker, rating, a
// screenshot, and the maker's page on the social network (its app first, the browser when no app
// took it).
//
// The loading overlay covers the menu while it waits on the game services: a sign-in, the score
// report before the leaderboard, the cloud syncs and saves under way when the menu starts or the one
// its Sync starts (ended by the cloud save's OperationEnded naming it, which the menu listens to
// while it lives; another operation's end leaves the wait alone). Every wait ends after 15 s
// at most; the menu then goes on and says so in a notice, and an answer that comes after its wait has
// ended, or after the menu has gone, does nothing. A notice says that nothing is saved while another
// game holds the data folder (until its OK, once a run).
//
// The scene builder's buttons play the button sound where the menu has one; the handlers here do
// only the work.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Signal.h"
#include "flow/ServiceWait.h"
#include "state/MainMenuObject.h"

namespace ryn {

class Animation;
class GameServices;
class CanvasGroup;
class Text;

class MainController final : public Component {
public:
    static constexpr const char* kObjectName = kMainMenuObject;
    static constexpr double kLoadingTimeoutSeconds = 15.0;
    static constexpr const char* kCaptureName = "main.png";
    static constexpr const char* kContinueKey = "Continue";
    static constexpr const char* kContinueAtKey = "ContinueAt";  // "{0}": the level, as "2-15"

    // Set by the scene builder.
    CanvasGroup* Loading = nullptr;  // the loading overlay
    Animation* ZelHighlight = nullptr;
    CanvasGroup* GameCenterSignInReq = nullptr;
    CanvasGroup* NoAnswerNotice = nullptr;  // shown when a wait reaches its bound
    CanvasGroup* NotSaving = nullptr;       // the notice that another game holds the data folder
    Text* ContinueLabel = nullptr;          // none while nothing was played

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Whether the menu offers Continue: once a level was played.
    static bool ContinueOffered();
    void Continue();
    void Play();
    void Zel();
    void Ranking();
    void Achievement();
    void GameCenterOK();
    void NoAnswerOK();
    void NotSavingOK();
    void Sync();
    void SyncUI();
    void Rate();
    void Capture();
    void Facebook();
    // Shows the overlay.
    void LoadStart();
    // The cloud operation `operation` has ended, which ends a wait on it.
    void LoadDone(ServiceWait::Operation operation);

    std::int64_t TotalClearedLevel() const { return totalClearedLevel; }

private:
    using Ticket = ServiceWait::Ticket;

    // A new wait behind the overlay, with its bound: on an answer, or on the cloud operations `cloud`.
    Ticket BeginWait(std::vector<ServiceWait::Operation> cloud = {});
    // The wait of `ticket` goes on until the cloud operation `operation` has ended, or ends now when
    // it ended before the menu could hear it (an answer that came at once).
    void WaitForCloud(Ticket ticket, ServiceWait::Operation operation);
    // Ends the wait of `ticket` and hides the overlay; false, and nothing done, when it had ended.
    bool EndWait(Ticket ticket);
    Sequence LoadingTimeout(Ticket ticket);
    Sequence OpenFacebookPage();
    // Signs in behind the overlay; on success reports the progress, shows the asked-for screen and
    // syncs. For the leaderboard the wait lasts until the score is reported, which it shows.
    void SignInAndReport(bool showLeaderboardAfterScore, bool showAchievementsAfter);
    void SignedIn(Ticket ticket, bool showLeaderboardAfterScore, bool showAchievementsAfter);
    static void ReportAchievements(GameServices& games);
    void ShowContinueLabel();
    // The game services when the device has them; else the sign-in notice shows and nothing.
    GameServices* SupportedGames();

    ServiceWait wait;
    std::optional<Signal::ListenerId> cloudEnded;
    std::int64_t totalClearedLevel = 0;
    bool isFacebookClicked = false;
    bool FacebookByWeb = false;
    bool leftApp = false;
};

}  // namespace ryn
