// The main menu, "Main": colours by theme, the block-mode invitation highlight until a block level is
// cleared, the loading overlay while a cloud operation runs (hidden by "LoadDone" or after 15 s), the
// notice that nothing is saved while another game holds the data folder (until its OK, once a run), and
// the menu's buttons: play, the block mode, leaderboard and achievements (signing in first when
// needed, then reporting the progress), cloud sync and the saved-game picker, rating, a screenshot,
// and the maker's page on the social network (its app first, the browser when no app took it).
//
// The scene builder's buttons play the button sound where the menu has one; the handlers here do
// only the work.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "state/MainMenuObject.h"

namespace ryn {

class Animation;
class GameServices;
class CanvasGroup;

class MainController final : public Component {
public:
    static constexpr const char* kObjectName = kMainMenuObject;  // "LoadDone" is sent to it
    static constexpr double kLoadingTimeoutSeconds = 15.0;
    static constexpr const char* kCaptureName = "main.png";

    // Set by the scene builder.
    ObjectRef Title;                 // the title text
    CanvasGroup* Loading = nullptr;  // the loading overlay
    Animation* ZelHighlight = nullptr;
    CanvasGroup* GameCenterSignInReq = nullptr;
    CanvasGroup* NotSaving = nullptr;  // the notice that another game holds the data folder

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    void Play();
    void Zel();
    void Ranking();
    void Achievement();
    void GameCenterOK();
    void NotSavingOK();
    void Sync();
    void SyncUI();
    void Rate();
    void Capture();
    void Facebook();
    void LoadStart();
    void LoadDone();

    std::int64_t TotalClearedLevel() const { return totalClearedLevel; }

private:
    Sequence LoadingTimeout();
    Sequence OpenFacebookPage();
    // Signs in behind the overlay; on success reports the progress, shows the asked-for screen and
    // syncs. The result may come after the menu has gone: then only the reports and the sync run.
    void SignInAndReport(bool showLeaderboardAfterScore, bool showAchievementsAfter);
    static void ReportAchievements();
    // The game services when the device has them; else the sign-in notice shows and nothing.
    GameServices* SupportedGames();

    std::int64_t totalClearedLevel = 0;
    bool isFacebookClicked = false;
    bool FacebookByWeb = false;
    bool leftApp = false;
};

}  // namespace ryn
