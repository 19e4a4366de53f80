// The notice over a help panel when the balance is below the price: nothing is bought and the panel
// stays open behind it. It names the ways to more coins the game has: a video for coins while one is
// loaded (a line saying none is ready in its place otherwise), and the daily coin, waiting on the
// main menu when today's is not taken yet, else due at midnight. OK and the back key close it.
#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Sequence.h"

namespace ryn {

class CoinShortNotice final : public Component {
public:
    static constexpr const char* kDailyCoinWaiting = "DailyCoinWaiting";
    static constexpr const char* kDailyCoinIn = "DailyCoinIn";  // {0} hours and {1} minutes to midnight

    ObjectRef video;        // the video button (a CanvasGroup)
    ObjectRef noVideo;      // the line in its place while no video is loaded (a CanvasGroup)
    ObjectRef dailyCoin;    // text: when the daily coin comes
    ObjectRef numStarCoin;  // the play screen's coin label (a Text)

    void Open();
    // Opens the notice on `notice`'s object; nothing without one.
    static void OpenOn(const ObjectRef& notice);
    void Close();
    void WatchVideo();
    bool Shown() const;

private:
    void ShowDailyCoin();
    Sequence CoinWait();
};

}  // namespace ryn
