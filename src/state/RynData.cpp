// Start-up configuration and the test reset of the shared state.
#include "state/RynData.h"

#include "state/OwnLevel.h"

#include "state/Config.h"
#include "state/DailyPlay.h"
#include "state/GPGSIds.h"

namespace ryn {

// Fills the service identifiers from the configuration and puts the live state back to its
// starting values. The two are separate: Reset leaves the advertising identifiers as ApplyConfig
// set them, and it does not write stored preferences itself. A field added to the live state needs
// a line in Reset too, or its value carries over.
void RynData::ApplyConfig(const Config& config) {
    // A missing entry becomes an empty string, replacing whatever an earlier call had set.
    AppID = config.Text("/services/AppID").value_or("");
    AdBannerID = config.Text("/services/AdBannerID").value_or("");
    AdInterstitialID = config.Text("/services/AdInterstitialID").value_or("");
    AdRewardID = config.Text("/services/AdRewardID").value_or("");
    AdExitDialogID = config.Text("/services/AdExitDialogID").value_or("");
    GPGSIds::ApplyConfig(config);
    AdTestDeviceFirst = config.Text("/services/AdTestDeviceFirst").value_or("");
    AdTestDeviceSecond = config.Text("/services/AdTestDeviceSecond").value_or("");
}

void RynData::Reset() {
    OwnLevel::Reset();
    DailyPlay::Reset();  // the daily puzzle's live state is part of the shared state
    // HighOf reads these counts, so this restores the progress ranges as well.
    _level_World = {140, 120, 120, 100, 100, 100};
    UnlockWorld = false;
    LoadedTime = kZeroDate;
    Theme = THEME::WHITE;
    World = 1;
    Level = 1;
    Hint = 0;
    Solution = 0;
    TouchEnabled = true;
    RestartAtOnce = false;
    Width_Margin = 0;
    Height_Margin = 0;
    IsPaused = false;
    DeadEndNoteShown = false;
    NotSavingClosed = false;
    IsLanguage = false;
    IsSettings = false;
    IsExitDialog = false;
    IsHintMenu = false;
    IsSolutionMenu = false;
    Reward = REWARD::NONE;
    IsRewardAdHandler = false;
    NeedResfreshCoin = false;
    NeedResetforHint = false;
    IsAdClosed = false;
    isColorBlind = false;
    isAutoReset = false;
    isGPGSProcessing = false;
    BackBtnTime = 0;
    CountsLaunch = true;
}

}  // namespace ryn
