// Selling solutions.
#include "economy/SolutionController.h"

#include "cloud/CloudSave.h"
#include "coins/StarCoins.h"
#include "economy/CoinShortNotice.h"
#include "economy/HelpPanels.h"
#include "engine/Engine.h"
#include "platform/Services.h"
#include "settings/AudioManager.h"
#include "state/Popups.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "state/TallyStore.h"

namespace ryn {

using namespace HelpPanels;

// SolutionMenu picks the sale or the held face by comparing the held code with the current
// level's. SolutionPaid spends the coins, records the code and ends in CloseAndReset; ShowAgain
// goes straight there, so it costs nothing.
void SolutionController::Awake() { Popups::Place(PopupId::Solution, &GetGameObject()); }

void SolutionController::SolutionMenu() {
    if (!RynData::TouchEnabled) return;
    AudioManager::ButtonSound();
    Popups::Open(PopupId::Solution, &GetGameObject());
    ShowGroup(coinsShort, false);
    ShowHeldOrForSale(forSale, held, heldText, RynData::Solution == CurrentLevelCode() ? "SolutionHeld" : nullptr);
}

void SolutionController::SolutionCancel() {
    AudioManager::ButtonSound();
    Popups::Close(PopupId::Solution, &GetGameObject());
}

void SolutionController::SolutionPaid() {
    // When the spend fails, the notice opens over the panel and nothing is counted or recorded.
    if (!StarCoins::Spend(CoinPrice::Solution)) {
        CoinShortNotice::OpenOn(coinsShort);
        return;
    }
    TallyStore::CountSolution(StarCoins::DeviceId(), GetEngine().GetLog());
    CloudSaveIfSignedIn(Services::Of(GetEngine()));
    ShowBalance(numStarCoin);
    const int code = CurrentLevelCode();
    SecurePlayerPrefs::SetInt(RynData::dataSolutionLevel, code);
    RynData::Solution = code;
    // Buying the solution for code 12 while the stored hint is 12 sets both hint values to 0; a
    // stored hint for 11 stays.
    if (SecurePlayerPrefs::GetInt(RynData::dataHintLevel, 0) == code) {
        SecurePlayerPrefs::SetInt(RynData::dataHintLevel, 0);
        RynData::Hint = 0;
    }
    // Comes last, so the new codes are in place when level play gets its reset message.
    CloseAndReset();
}

void SolutionController::ShowAgain() { CloseAndReset(); }

void SolutionController::CloseAndReset() {
    Popups::Close(PopupId::Solution, &GetGameObject());
    GetEngine().SendMessage(game);
}

}  // namespace ryn
