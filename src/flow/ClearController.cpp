// The results panel: the start step, SetStar, Next, the coin offer and its video.
#include "flow/ClearController.h"

#include <cmath>
#include <string>

#include "cloud/CloudSave.h"
#include "cloud/DailyStore.h"
#include "cloud/SavedGameData.h"
#include "coins/StarCoins.h"
#include "daily/ClockText.h"
#include "economy/AdRequests.h"
#include "economy/HelpPanels.h"
#include "economy/RewardAdController.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "flow/ProgressStar.h"
#include "flow/Progression.h"
#include "platform/AdService.h"
#include "platform/GameServices.h"
#include "platform/Services.h"
#include "routing/FadeOut.h"
#include "state/DailyPlay.h"
#include "state/GPGSIds.h"
#include "state/OwnLevel.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// A missing setting reads as 1, so advertising is on until something stores another value.
bool AdsOn() { return SecurePlayerPrefs::GetInt(RynData::dataAds, 1) == 1; }

// An empty reference, or an object without a particle system, is passed over, so a scene may leave
// a burst out.
void PlayParticles(const ObjectRef& burst) {
    if (ParticleSystem* particles = burst ? burst->GetComponent<ParticleSystem>() : nullptr) particles->Play();
}

}  // namespace

void ClearController::Awake() {
    // The panel is reached by message name, so the sender needs no reference to this class;
    // registering in Awake puts the handler in place before Start runs.
    RegisterMessage(kSetStar, [this] { SetStar(); });
}

// Alpha and raycast blocking change together: a hidden group stays in the scene but must not catch
// touches meant for what lies under it.
void ClearController::Show(const ObjectRef& group, bool shown) {
    if (CanvasGroup* g = group ? group->GetComponent<CanvasGroup>() : nullptr) {
        g->alpha = shown ? 1.0f : 0.0f;
        g->blocksRaycasts = shown;
    }
}

void ClearController::Start() {
    // The comparison is strict: a draw of 0.85 shows the offer, while 0.7 or less leaves both
    // groups as the scene set them.
    if (GetEngine().GetRandom().Value() > kOfferAbove) {
        Show(NetworkErrorNoti, false);
        Show(StarReward, true);
    }
    // The advertisement is kept by the service, not by this panel, so one loaded during an earlier
    // level is still usable here and is not replaced.
    if (AdsOn() && !InterstitialLoaded()) RequestInterstitial();
    // SetStar only ever raises this flag and Next reads it; without the reset, an unlock from an
    // earlier level would still count after this one.
    RynData::UnlockWorld = false;
}

void ClearController::RequestInterstitial() {
    AdService* ads = Services::Of(GetEngine()).ads;
    if (ads == nullptr) return;
    // A reference to the service's own slot: assigning through it replaces the advertisement kept
    // there, and InterstitialLoaded then reports on the new one.
    std::shared_ptr<InterstitialAd>& interstitial = ads->KeptAds().Interstitial;
    interstitial = ads->CreateInterstitial(RynData::AdInterstitialID);
    interstitial->LoadAd(AdRequests::Standard());
}

// The service's slot owns the advertisement. The pointer is fetched anew for each use because
// RequestInterstitial replaces what the slot holds.
InterstitialAd* ClearController::Interstitial() const {
    AdService* ads = Services::Of(GetEngine()).ads;
    return ads ? ads->KeptAds().Interstitial.get() : nullptr;
}

bool ClearController::InterstitialLoaded() const {
    const InterstitialAd* interstitial = Interstitial();
    return interstitial != nullptr && interstitial->IsLoaded();
}

// The order of the checks matters: a day's level leaves before any world progress is read, and a
// level from a file leaves after the label and balance are set but before anything is recorded.
void ClearController::SetStar() {
    if (DailyPlay::Active) {
        SetDailyResult();
        return;
    }
    if (Text* label = LevelLabel ? LevelLabel->GetComponent<Text>() : nullptr) {
        // Level has already moved past the cleared one, hence the minus one: World 2 with Level 8
        // is shown as "2-7".
        label->SetText(OwnLevel::playing ? OwnLevel::name
                                         : std::to_string(RynData::World) + "-" + std::to_string(RynData::Level - 1));
    }
    // This runs before a coin is earned below, so the labels keep the old balance until the coin
    // animation ends and calls UpdateStarCoin again.
    UpdateStarCoin();
    if (OwnLevel::playing) {
        ShowOwnLevelClear();
        return;
    }
    const std::string_view key = RynData::dataClearedLevelWorld(RynData::World);
    const Progression::ClearOutcome outcome = Progression::OnClear(RynData::World, RynData::Level,
                                                                   SecurePlayerPrefs::GetInt(key, 1),
                                                                   SecurePlayerPrefs::GetInt(RynData::dataGetCoin, 0));
    // Progress and the coin counter are written only for a new clear; a replay leaves both stored
    // values as they were.
    if (outcome.newClear) {
        if (outcome.unlockWorld) RynData::UnlockWorld = true;
        SecurePlayerPrefs::SetInt(key, outcome.progress);
        SecurePlayerPrefs::SetInt(RynData::dataGetCoin, outcome.getCoinAfter);
        RecordNewClear(outcome.starStep, outcome.coinAwarded, outcome.achievementWorld);
        if (outcome.coinAwarded) {
            Note("StarNoteCoin");
        } else {
            // Counts the clears still missing for a coin: with five clears to a coin, starStep 1
            // gives 5 - 1 - 1 = 3 more.
            Note("StarNoteMore", {std::to_string(Progression::kClearsPerCoin - 1 - outcome.starStep)});
        }
    } else {
        HideProgressStar();
        Note("StarNoteReplay");
    }
    PlayParticles(StarParticle1);
    PlayParticles(StarParticle2);
}

void ClearController::HideProgressStar() {
    if (GameObject* star = StarImage.Get()) {
        // The animator is switched off before the star's steps are hidden, so it no longer drives
        // the star.
        if (Animator* animator = star->GetComponent<Animator>()) animator->enabled = false;
        if (ProgressStar* steps = star->GetComponent<ProgressStar>()) steps->Hide();
    }
}

// A level from a file counts towards nothing: no world progress, coins, scores or achievements.
void ClearController::ShowOwnLevelClear() {
    HideProgressStar();
    Note("StarNoteOwnLevel");
    PlayParticles(StarParticle1);
    PlayParticles(StarParticle2);
}

// The day's result into the record (its coins paid), then onto the panel and the shared picture.
void ClearController::SetDailyResult() {
    Engine& engine = GetEngine();
    const daily::Day today = DailyPlay::Today(engine.GetWallClock());
    // A negative StartedAt means no start was noted and counts as 0 seconds. Unscaled time keeps
    // running whatever the game's time scale; a start at 12.0 and a clear at 95.5 give 83.5, which
    // lround makes 84.
    const double played = DailyPlay::StartedAt < 0 ? 0 : engine.GetTime().unscaledTime - DailyPlay::StartedAt;
    const daily::DayResult result{static_cast<int>(std::lround(played)), DailyPlay::Undos, DailyPlay::HelpUsed,
                                  !DailyPlay::Late};
    // The result is filed under the day that was played, which can differ from today when the
    // level is cleared late.
    const DailyClearOutcome outcome = DailyStore::RecordClear(DailyPlay::Day, result, today, engine.GetLog());
    // Read after RecordClear, so the best streak already takes this result into account.
    const int best = DailyStore::Stored().BestStreak();
    const std::string date = daily::DayText(DailyPlay::Day);
    const std::string time = daily::ClockText(result.seconds);
    if (Text* label = LevelLabel ? LevelLabel->GetComponent<Text>() : nullptr)
        label->SetLocalizationKey("DailyTitle", {date});
    HideProgressStar();
    Note(result.helpUsed ? "DailyResultHelp" : "DailyResultNoHelp", {time, std::to_string(result.undos)});
    if (Text* streak = DailyStreak ? DailyStreak->GetComponent<Text>() : nullptr) {
        if (DailyPlay::Late) {
            streak->SetLocalizationKey("DailyLate");
        } else {
            streak->SetLocalizationKey("DailyStreak", {std::to_string(outcome.streak), std::to_string(best)});
        }
    }
    if (Text* share = ShareLine ? ShareLine->GetComponent<Text>() : nullptr)
        share->SetLocalizationKey("DailyShare", {date, time, std::to_string(outcome.streak)});
    // Refreshed after RecordClear has paid the day's coins, so both labels show them at once,
    // without the coin animation.
    UpdateStarCoin();
    PlayParticles(StarParticle1);
    PlayParticles(StarParticle2);
    CloudSaveIfSignedIn(Services::Of(engine));
}

// The star and the coin are local and come first; the score, achievement and cloud save follow
// only when signed in. SetStar has stored the new progress before calling this, so the
// solved-level total is taken after that write.
void ClearController::RecordNewClear(int step, bool coin, std::optional<int> achievementWorld) {
    GameObject* star = StarImage.Get();
    if (ProgressStar* steps = star ? star->GetComponent<ProgressStar>() : nullptr) steps->Show(step);
    if (coin) {
        // The coin is credited before its animation starts, so an interrupted animation costs the
        // player nothing.
        StarCoins::Earn(CoinGain::FifthNewClear);
        SetTrigger(starCoin);
    }
    const Services& services = Services::Of(GetEngine());
    if (!services.SignedIn()) return;
    GameServices& games = *services.games;
    games.ReportScore(GPGSIds::leaderboard_solved_levels, Progression::SolvedLevels(LocalWorldProgress()), {});
    if (achievementWorld)
        games.ReportProgress(GPGSIds::AchievementOfWorld(*achievementWorld), Progression::kAchievementPercent, {});
    CloudSaveIfSignedIn(services);
}

void ClearController::Note(std::string key, std::vector<std::string> args) {
    if (Text* note = StarNote ? StarNote->GetComponent<Text>() : nullptr)
        note->SetLocalizationKey(std::move(key), std::move(args));
}

void ClearController::UpdateStarCoin() {
    HelpPanels::ShowBalance(NumStarCoin);
    HelpPanels::ShowBalance(TopStarCoin);
}

// Own levels and daily levels return to where they were opened and never reach the world rules
// below, so they neither show an interstitial nor change the current world.
void ClearController::Next() {
    if (OwnLevel::playing) {
        if (OwnLevel::returnScene == SceneNames::Editor) OwnLevel::toEditor = true;  // back to the level built
        FadeOut::LoadScene(GetEngine(), OwnLevel::returnScene);
        return;
    }
    if (DailyPlay::Active) {
        FadeOut::LoadScene(GetEngine(), SceneNames::DailyCalendar);
        return;
    }
    const Progression::NextStep step = Progression::OnNext({
        .world = RynData::World,
        .advancedLevel = RynData::Level,
        .currentWorld = SecurePlayerPrefs::GetInt(RynData::dataCurrentWorld, 1),
        .unlockWorld = RynData::UnlockWorld,
        .adsOn = AdsOn(),
        .world1Progress = SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld1, 1),
        .interstitialLoaded = InterstitialLoaded(),
    });
    if (step.playNext) {
        // The pointer is used directly, so OnNext must ask for an interstitial only when
        // interstitialLoaded was passed as true.
        if (step.showInterstitial) Interstitial()->Show();
        GetEngine().LoadScene(SceneNames::Play);
        return;
    }
    // Empty when the current world stays as it is; otherwise stored before the world selection is
    // loaded.
    if (step.storeCurrentWorld) SecurePlayerPrefs::SetInt(RynData::dataCurrentWorld, *step.storeCurrentWorld);
    FadeOut::LoadScene(GetEngine(), SceneNames::SelectWorld);
}

void ClearController::StarRewardCallBack() {
    // Without a loaded video only the notice appears; the offer stays up, so the player can try
    // again later.
    if (!RewardAdController::IsVideoLoaded(Services::Of(GetEngine()))) {
        Show(NetworkErrorNoti, true);
        return;
    }
    Show(StarReward, false);
    RynData::Reward = REWARD::STARCOIN;
    // The waiting sequence starts before the video is shown, so it is in place by the time the
    // video closes.
    StartSequence(RefreshCoin());
    RewardAdController::ShowVideo(Services::Of(GetEngine()));
}

void ClearController::NetworkError() {
    Show(NetworkErrorNoti, false);
    // Dismissing the notice also requests a new video, giving the next tap on the offer a chance
    // to find one.
    RewardAdController::RequestRewardedAd(Services::Of(GetEngine()));
}

// The rewarded-video handlers credit the coins and raise the flags; this picks them up.
Sequence ClearController::RefreshCoin() {
    co_await RewardAdController::AwaitAdClose();
    // No raised flag after the video closes means no coins to show. Clearing it makes each reward
    // refresh the labels once.
    if (!RynData::NeedResfreshCoin) co_return;
    RynData::NeedResfreshCoin = false;
    UpdateStarCoin();
}

}  // namespace ryn
