// A one-time request to visit the maker's social page, paid with five coins on the tap. The page
// opens in the social network's app when one takes it (the game loses the focus), else in the browser.
#pragma once

#include <string>

#include "economy/BonusPopup.h"
#include "engine/Sequence.h"
#include "engine/TriggerTarget.h"

namespace ryn {

class FacebookReq final : public BonusPopup {
public:
    static constexpr double kOpenAfter = 0.5;
    static constexpr double kAppWait = 1;
    static constexpr double kWebWait = 0.5;
    static constexpr double kCoinSeconds = 2;

    TriggerTarget GetCoin;  // the coin animation
    ObjectRef OkBtn;
    std::string appLink;  // the page in the social network's app
    std::string webPage;  // the same page in the browser

    FacebookReq() : BonusPopup(PopupId::FacebookReq) {}
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void Ok();
    void Cancel();

private:
    void CloseByBackKey() override { Cancel(); }
    Sequence VisitPage();

    bool isFacebookClicked = false;
    bool leftApp = false;
};

// A plain button that opens the maker's social page in the browser.
class FacebookButton final : public Component {
public:
    std::string webPage;
    void Facebook();
};

}  // namespace ryn
