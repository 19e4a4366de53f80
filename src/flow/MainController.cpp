// The main menu's rules.
#include "flow/MainController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cloud/SavedGameData.h"
#include "cloud/SavedGames.h"
#include "engine/Animation.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "flow/Progression.h"
#include "platform/GameServices.h"
#include "platform/Services.h"
#include "routing/FadeOut.h"
#include "state/GPGSIds.h"
#include "state/GameLinks.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// Runs the main menu: its buttons load scenes, open links or call the game services, and waits on
// those services sit behind one loading overlay. BeginWait shows the overlay, starts the time
// limit and gives a ticket; the answer, the end of a cloud operation or the limit then ends that
// wait, whichever comes first. Sign-in callbacks check that the menu object still lives and that
// their ticket is current before they act. Continue and the reported score both build on the
// locally stored progress.
constexpr double kAppLinkDelaySeconds = 0.5;
constexpr double kAppLinkWaitSeconds = 1.0;

// Alpha alone would leave a hidden overlay swallowing taps, so raycast blocking follows it.
void SetShown(CanvasGroup* group, bool shown) {
    if (group == nullptr) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
}

GameServices* Games(const Engine& engine) {
    if (GameServices* games = Services::Of(engine).games) return games;
    engine.GetLog().Warning("no game services in this run");
    return nullptr;
}

SavedGames& Cloud(const Engine& engine) { return *Services::Of(engine).cloud; }

std::optional<Progression::ContinuePoint> ContinuePoint() {
    return Progression::ContinueFrom(SecurePlayerPrefs::GetInt(RynData::dataLastWorld, 0), LocalWorldProgress());
}

}  // namespace

// The platform's screens need its services on the device; without them the notice says so.
GameServices* MainController::SupportedGames() {
    GameServices* games = Games(GetEngine());
    if (games != nullptr && !games->IsSupported()) {
        SetShown(GameCenterSignInReq, true);
        return nullptr;
    }
    return games;
}

// The run's cloud save tells the menu, while it lives, that an operation has ended.
void MainController::Awake() {
    if (SavedGames* cloud = Services::Of(GetEngine()).cloud) {
        // The listener captures this, so OnDestroy has to remove it by the id kept here; otherwise
        // a later operation's end would call into a destroyed menu.
        cloudEnded = cloud->OperationEnded().AddListener([this](SavedGames::OperationId operation) {
            LoadDone(operation);
            ShowContinueLabel();  // a sync may have brought clears
        });
    }
}

void MainController::OnDestroy() {
    if (SavedGames* cloud = Services::Of(GetEngine()).cloud; cloud && cloudEnded) {
        cloud->OperationEnded().RemoveListener(*cloudEnded);
    }
}

void MainController::Start() {
    RynData::TouchEnabled = true;
    // Unset keys read as 1, so the highlight plays once world 2's stored value has reached 2 while
    // the block mode's is still 1.
    if (SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld2, 1) >= 2 &&
        SecurePlayerPrefs::GetInt(RynData::Zel_ClearedLevel, 1) == 1 && ZelHighlight != nullptr) {
        ZelHighlight->Play();
    }
    if (SavedGames* cloud = Services::Of(GetEngine()).cloud) {
        // Operations begun before this menu started are waited on too; with none under way no
        // overlay appears.
        if (std::vector<ServiceWait::Operation> underWay = cloud->UnderWay(); !underWay.empty())
            BeginWait(std::move(underWay));
    }
    // A player reads no log: without this they would believe their clears are kept.
    if (GetEngine().GetStore().HeldElsewhere() && !RynData::NotSavingClosed) SetShown(NotSaving, true);
    // Counted once per menu start; SignedIn sends this number as the score.
    totalClearedLevel = Progression::SolvedLevels(LocalWorldProgress());
    ShowContinueLabel();
}

bool MainController::ContinueOffered() { return ContinuePoint().has_value(); }

void MainController::ShowContinueLabel() {
    if (ContinueLabel == nullptr) return;
    const auto point = ContinuePoint();
    // With level 0 there is a world to go on in but no level to name, so the label stays general
    // and Continue opens that world's level list.
    if (point && point->level > 0) {
        ContinueLabel->SetLocalizationKey(kContinueAtKey,
                                          {std::to_string(point->world) + "-" + std::to_string(point->level)});
    } else {
        ContinueLabel->SetLocalizationKey(kContinueKey);
    }
}

MainController::Ticket MainController::BeginWait(std::vector<ServiceWait::Operation> cloud) {
    const Ticket ticket = wait.BeginCloud(std::move(cloud));
    LoadStart();
    StartSequence(LoadingTimeout(ticket));
    return ticket;
}

// The operation may have ended inside the call that started it, before ThenCloud could register
// it. Its end would then not be heard again and only the time limit would lift the overlay; being
// absent from UnderWay shows this case.
void MainController::WaitForCloud(Ticket ticket, ServiceWait::Operation operation) {
    const std::vector<ServiceWait::Operation> underWay = Cloud(GetEngine()).UnderWay();
    if (std::find(underWay.begin(), underWay.end(), operation) == underWay.end()) {
        EndWait(ticket);
        return;
    }
    wait.ThenCloud(ticket, operation);
}

// The answer and the time limit both come here, and only the first finds the ticket open; the
// false result tells the later one to do nothing.
bool MainController::EndWait(Ticket ticket) {
    if (!wait.End(ticket)) return false;
    SetShown(Loading, false);
    return true;
}

// Real time: a paused game clock must not keep the overlay up.
Sequence MainController::LoadingTimeout(Ticket ticket) {
    co_await WaitSecondsRealtime(kLoadingTimeoutSeconds);
    if (!EndWait(ticket)) co_return;
    GetEngine().GetLog().Warning("the game services did not answer within 15 s; the menu goes on without them");
    SetShown(NoAnswerNotice, true);
}

void MainController::LoadStart() { SetShown(Loading, true); }

void MainController::LoadDone(ServiceWait::Operation operation) {
    if (wait.CloudEnded(operation)) SetShown(Loading, false);
}

void MainController::Continue() {
    const auto point = ContinuePoint();
    if (!point) {
        Play();
        return;
    }
    RynData::World = point->world;
    SecurePlayerPrefs::SetInt(RynData::dataCurrentWorld, point->world);  // back from the level leads to its list
    if (point->level == 0) {
        FadeOut::LoadScene(GetEngine(), SceneNames::SelectLevel);
        return;
    }
    RynData::Level = point->level;
    FadeOut::LoadScene(GetEngine(), SceneNames::Play);
}

void MainController::Play() { FadeOut::LoadScene(GetEngine(), SceneNames::SelectWorld); }

void MainController::Zel() {
    if (ZelHighlight != nullptr) ZelHighlight->Stop();
    FadeOut::LoadScene(GetEngine(), SceneNames::Zel_Select);
}

void MainController::Ranking() {
    GameServices* games = SupportedGames();
    if (games == nullptr) return;
    if (games->IsSignedIn()) {
        games->ShowLeaderboard(GPGSIds::leaderboard_solved_levels);
        return;
    }
    SignInAndReport(true, false);
}

void MainController::Achievement() {
    GameServices* games = SupportedGames();
    if (games == nullptr) return;
    if (games->IsSignedIn()) {
        games->ShowAchievements();
        return;
    }
    SignInAndReport(false, true);
}

void MainController::SignInAndReport(bool showLeaderboardAfterScore, bool showAchievementsAfter) {
    const Ticket ticket = BeginWait();
    const ObjectRef self = &GetGameObject();
    Games(GetEngine())->SignIn([this, self, ticket, showLeaderboardAfterScore, showAchievementsAfter](bool success) {
        // The object may be gone by now, so self is tested before the member wait is read.
        if (!self || !wait.Current(ticket)) return;  // the menu has stopped waiting for it
        if (!success) {
            EndWait(ticket);
            return;
        }
        SignedIn(ticket, showLeaderboardAfterScore, showAchievementsAfter);
    });
}

void MainController::SignedIn(Ticket ticket, bool showLeaderboardAfterScore, bool showAchievementsAfter) {
    GameServices& games = *Games(GetEngine());
    SecurePlayerPrefs::SetInt(RynData::GPGDenied, 0);
    GameServices::ReportDone afterScore;
    if (showLeaderboardAfterScore) {
        const ObjectRef self = &GetGameObject();
        afterScore = [this, self, &games, ticket](bool reported) {
            // EndWait stands before the test of reported so that the overlay goes even when the
            // report failed; after the time limit it returns false and no leaderboard pops up
            // late.
            if (self && EndWait(ticket) && reported) games.ShowLeaderboard(GPGSIds::leaderboard_solved_levels);
        };
    } else {
        // For achievements nothing further is waited on: the overlay goes now, before the reports
        // and the sync are started.
        EndWait(ticket);
    }
    games.ReportScore(GPGSIds::leaderboard_solved_levels, totalClearedLevel, std::move(afterScore));
    ReportAchievements(games);
    if (showAchievementsAfter) games.ShowAchievements();
    Cloud(GetEngine()).GPGSync();
}

// Every world whose hundredth level is cleared; reporting a finished achievement again changes nothing.
void MainController::ReportAchievements(GameServices& games) {
    for (int world = 1; world <= RynData::_num_World; ++world) {
        if (SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld(world), 1) >= Progression::kAchievementProgress) {
            games.ReportProgress(GPGSIds::AchievementOfWorld(world), Progression::kAchievementPercent, {});
        }
    }
}

void MainController::GameCenterOK() { SetShown(GameCenterSignInReq, false); }

void MainController::NoAnswerOK() { SetShown(NoAnswerNotice, false); }

void MainController::NotSavingOK() {
    SetShown(NotSaving, false);
    // Kept in RynData rather than in this component, so the notice stays closed when the menu
    // scene loads again.
    RynData::NotSavingClosed = true;
}

void MainController::Sync() {
    GameServices* games = Games(GetEngine());
    if (games == nullptr) return;
    if (games->IsSignedIn()) {
        const Ticket ticket = BeginWait();
        WaitForCloud(ticket, Cloud(GetEngine()).GPGSync());
        return;
    }
    // One ticket spans the sign-in and the sync after it, so the 15 s limit covers both together:
    // a sign-in of 6 s leaves 9 s for the sync.
    const Ticket ticket = BeginWait();
    const ObjectRef self = &GetGameObject();
    games->SignIn([this, self, ticket](bool success) {
        if (!self || !wait.Current(ticket)) return;  // the menu has stopped waiting for it
        if (!success) {
            EndWait(ticket);
            return;
        }
        SecurePlayerPrefs::SetInt(RynData::GPGDenied, 0);  // as after any sign-in from the menu
        WaitForCloud(ticket, Cloud(GetEngine()).GPGSync());
    });
}

void MainController::SyncUI() {
    if (SavedGames* cloud = Services::Of(GetEngine()).cloud) cloud->OpenSavedGameUI();
}

void MainController::Rate() { GameLinks::Open(GetEngine(), GameLinks::StorePage); }

void MainController::Capture() { GetEngine().CaptureScreenshot(kCaptureName); }

void MainController::Facebook() {
    isFacebookClicked = true;
    StartSequence(OpenFacebookPage());
}

Sequence MainController::OpenFacebookPage() {
    FacebookByWeb = false;
    co_await WaitSeconds(kAppLinkDelaySeconds);
    GameLinks::Open(GetEngine(), GameLinks::SocialAppLink);
    co_await WaitSeconds(kAppLinkWaitSeconds);
    if (leftApp) {
        leftApp = false;
        co_return;
    }
    // Set before the web page opens, so the focus lost to the browser is not taken for the app
    // having opened and leftApp stays false for the next try.
    FacebookByWeb = true;
    GameLinks::Open(GetEngine(), GameLinks::SocialWebPage);
}

void MainController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        // Coming back ends the attempt, so a later loss of focus says nothing about the link.
        // leftApp is left alone, since the sequence may not have read it yet.
        isFacebookClicked = false;
    } else if (isFacebookClicked && !FacebookByWeb) {
        leftApp = true;
    }
}

}  // namespace ryn
