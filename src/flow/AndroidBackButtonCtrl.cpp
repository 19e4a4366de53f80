// The back key, the exit dialog and its exit sequence, level stepping and the level screenshot.
#include "flow/AndroidBackButtonCtrl.h"

#include <algorithm>
#include <string>

#include "engine/BackKeyCover.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "flow/BackKeyRules.h"
#include "flow/Progression.h"
#include "platform/AdService.h"
#include "platform/Services.h"
#include "routing/FadeOut.h"
#include "settings/AudioManager.h"
#include "state/Popups.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

constexpr double kCloudPoll = 0.1;
constexpr double kBeforeCover = 0.4;
constexpr double kBeforeLeaving = 0.1;
// A cloud operation that never ends is left behind after this long, so that with the two waits
// after it the way out takes under 3 s.
constexpr double kCloudWaitBound = 2.4;

// The field that holds the pop-up's panel; the back key's panels and the exit dialog have one.
ObjectRef AndroidBackButtonCtrl::*PanelSlot(PopupId id) {
    // Gives a pointer to member rather than a panel, so SetPanel can write and PanelOf can read
    // through the same mapping. An id without a case yields nullptr: SetPanel then stores nothing
    // and PanelOf returns an empty reference. A new pop-up with a panel field needs its case here.
    switch (id) {
        case PopupId::Language: return &AndroidBackButtonCtrl::Language;
        case PopupId::Settings: return &AndroidBackButtonCtrl::Settings;
        case PopupId::Pause: return &AndroidBackButtonCtrl::Pause;
        case PopupId::Hint: return &AndroidBackButtonCtrl::Hint;
        case PopupId::Solution: return &AndroidBackButtonCtrl::Solution;
        case PopupId::ExitDialog: return &AndroidBackButtonCtrl::ExitDialog;
        default: return nullptr;
    }
}

// The exit dialog shows its own advertisement in place of the top banner; with advertising off
// neither is touched, and absent banners are skipped.
bool AdsOn() { return SecurePlayerPrefs::GetInt(RynData::dataAds, 1) == 1; }

void HideBanner(const std::shared_ptr<BannerView>& banner) {
    if (banner) banner->Hide();
}

// The banners the run's advertising service keeps; null without advertising or without the service.
AdService::Kept* Banners(const Engine& engine) {
    AdService* ads = Services::Of(engine).ads;
    return AdsOn() && ads != nullptr ? &ads->KeptAds() : nullptr;
}

void ShowExitDialogAd(const Engine& engine) {
    AdService::Kept* banners = Banners(engine);
    if (banners == nullptr) return;
    HideBanner(banners->bannerView);
    if (banners->exitDialogAd) banners->exitDialogAd->Show();
}

void HideExitDialogAd(const Engine& engine) {
    if (AdService::Kept* banners = Banners(engine)) HideBanner(banners->exitDialogAd);
}

}  // namespace

void AndroidBackButtonCtrl::SetPanel(PopupId id, GameObject& panel) {
    if (const auto slot = PanelSlot(id)) this->*slot = &panel;
}

ObjectRef AndroidBackButtonCtrl::PanelOf(PopupId id) const {
    const auto slot = PanelSlot(id);
    return slot ? this->*slot : ObjectRef{};
}

void AndroidBackButtonCtrl::Update() {
    if (!GetEngine().GetInput().BackPressed()) return;
    // AcceptPress stores the time of the press it accepts, so it must run after the BackPressed
    // test and once per press.
    if (!BackKeyRules::AcceptPress(BackKeyRules::Millis(GetEngine().GetTime().unscaledTime))) return;
    OnBack();
}

void AndroidBackButtonCtrl::OnBack() {
    const AudioManager::OneClick oneClick;  // what the press closes adds no click of its own
    AudioManager::ButtonSound();
    // Whatever covers the screen answers first; nothing under it reacts.
    if (BackKeyCover* cover = TopMostCover(GetEngine())) {
        cover->OnBackKey();
        return;
    }
    const BackKeyRules::Action action = BackKeyRules::Decide(SceneToGo);
    switch (action.kind) {
        case BackKeyRules::Action::Kind::Nothing: break;
        case BackKeyRules::Action::Kind::ClosePopup: Popups::Close(*action.popup, PanelOf(*action.popup).Get()); break;
        case BackKeyRules::Action::Kind::GoBack: FadeOut::LoadScene(GetEngine(), SceneToGo); break;
        case BackKeyRules::Action::Kind::OpenExitDialog: OpenExitDialog(); break;
        case BackKeyRules::Action::Kind::CloseExitDialog: CloseExitDialog(); break;
    }
}

void AndroidBackButtonCtrl::OpenExitDialog() {
    ShowExitDialogAd(GetEngine());
    Popups::Open(PopupId::ExitDialog, ExitDialog.Get());
}

void AndroidBackButtonCtrl::CloseExitDialog() {
    HideExitDialogAd(GetEngine());
    Popups::Close(PopupId::ExitDialog, ExitDialog.Get());
}

// A second tap on Quit while the game is on its way out changes nothing.
void AndroidBackButtonCtrl::confirmOk() {
    if (leaving) return;
    leaving = true;
    StartSequence(Leave());
}

Sequence AndroidBackButtonCtrl::Leave() {
    co_await WaitForCloud();
    co_await WaitSecondsRealtime(kBeforeCover);
    if (AdService::Kept* banners = Banners(GetEngine())) {
        HideBanner(banners->exitDialogAd);
        HideBanner(banners->bannerView);
    }
    Popups::Close(PopupId::ExitDialog, ExitDialog.Get());
    Cover();
    quit = true;
    co_await WaitSecondsRealtime(kBeforeLeaving);
    GetEngine().GetDevice().LeaveGame();
}

// A running cloud sync or save is allowed to end before the game leaves the screen, for a while.
Sequence AndroidBackButtonCtrl::WaitForCloud() {
    const Time& time = GetEngine().GetTime();
    const double until = time.unscaledTime + kCloudWaitBound;
    while (RynData::isGPGSProcessing && time.unscaledTime < until) {
        co_await WaitSecondsRealtime(std::min(kCloudPoll, until - time.unscaledTime));
    }
    if (RynData::isGPGSProcessing) {
        GetEngine().GetLog().Warning("the cloud save has not ended; the game leaves without waiting for it");
    }
}

// The cover hides the menu as the game leaves and takes every touch and the back key, so nothing
// under it is pressed.
void AndroidBackButtonCtrl::Cover() {
    CanvasGroup* cover = QuitBG ? QuitBG->GetComponent<CanvasGroup>() : nullptr;
    if (cover == nullptr) return;
    cover->alpha = 1;
    cover->blocksRaycasts = true;
    QuitBG->SetAsLastSibling();
}

void AndroidBackButtonCtrl::confirmCancel() { CloseExitDialog(); }

void AndroidBackButtonCtrl::OnApplicationFocus(bool hasFocus) {
    // Losing focus, or regaining it without a confirmed exit, changes nothing. Clearing `quit`
    // before the load makes one exit cause one restart.
    if (!hasFocus || SceneToGo != BackKeyRules::kExit || !quit) return;
    quit = false;
    GetEngine().LoadScene(SceneNames::Init);
}

void AndroidBackButtonCtrl::Capture() {
    // World 2, level 13 gives "2-13.png"; a second capture of the same level uses the same name.
    GetEngine().CaptureScreenshot(std::to_string(RynData::World) + "-" + std::to_string(RynData::Level) + ".png");
}

void AndroidBackButtonCtrl::Prev() {
    RynData::Level = Progression::SteppedLevel(RynData::World, RynData::Level, -1);
    GetEngine().LoadScene(SceneNames::Play);
}

void AndroidBackButtonCtrl::Next() {
    RynData::Level = Progression::SteppedLevel(RynData::World, RynData::Level, +1);
    GetEngine().LoadScene(SceneNames::Play);
}

}  // namespace ryn
