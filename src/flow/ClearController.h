// The results panel of the play scene. It lies out of view while the level is played; after a clear,
// level play has advanced RynData::Level past the cleared level, moved the panel in and sent it
// "SetStar". The panel then records a new clear (world progress, one more point of the progress star,
// a star coin on every fifth new clear, the next world marked for unlocking at level 50, the
// leaderboard, the world's achievement and the cloud save when signed in), plays its bursts, and leads
// on: Next plays the next level (with an interstitial from world 1 progress 6) or returns to the world
// selection after a world's last level and after an unlock. On about 30 % of level starts it also
// offers 3 star coins for a rewarded video. A day's level records no world progress: the panel shows
// the time taken, the undos, whether help was used and the streak, pays the day's coins, writes the
// date, time and streak on the shared picture, and Next leads to the daily calendar.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Sequence.h"
#include "engine/TriggerTarget.h"

namespace ryn {

class CanvasGroup;
class InterstitialAd;

class ClearController final : public Component {
public:
    static constexpr const char* kSetStar = "SetStar";  // a new clear to record
    static constexpr float kOfferAbove = 0.7f;          // random draws above this show the coin offer

    ObjectRef StarImage;         // ProgressStar
    TriggerTarget starCoin;      // the star's coin animation, played for a coin
    ObjectRef StarReward;        // canvas group: the coin offer
    ObjectRef NumStarCoin;       // text: the balance on the panel
    ObjectRef TopStarCoin;       // text: the balance in the play screen's top bar, seen past the panel
    ObjectRef NetworkErrorNoti;  // canvas group: no rewarded video to show
    ObjectRef StarParticle1, StarParticle2;
    ObjectRef LevelLabel;   // text naming the cleared level ("W-L")
    ObjectRef StarNote;     // text under the star: what the star means for this clear
    ObjectRef DailyStreak;  // text in the star's place after a day's level: the streak
    ObjectRef ShareLine;    // text on the shared picture: the day, the time and the streak

    void Awake() override;
    // The start of the play scene: maybe the coin offer, an interstitial requested, no unlock pending.
    void Start() override;

    void SetStar();
    void Next();
    void StarRewardCallBack();
    void NetworkError();
    void RequestInterstitial();
    Sequence RefreshCoin();
    // The coin animation's end: the panel's coin label shows the stored balance.
    void UpdateStarCoin();

private:
    // The interstitial last requested, kept by the run's advertising service; null for none.
    InterstitialAd* Interstitial() const;
    bool InterstitialLoaded() const;
    void RecordNewClear(int step, bool coin, std::optional<int> achievementWorld);
    void SetDailyResult();
    void Note(std::string key, std::vector<std::string> args = {});
    void HideProgressStar();
    void ShowOwnLevelClear();
    static void Show(const ObjectRef& group, bool shown);
};

}  // namespace ryn
