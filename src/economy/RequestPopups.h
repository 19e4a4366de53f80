// The one-time requests: rate the game (from the sixth start), switch notifications on (from level
// 16) and try the block colour mode (from level 86, while no block level is cleared). Each sets its
// flag when it shows, so it never shows again, answered or not.
#pragma once

#include <string>

#include "economy/BonusPopup.h"
#include "engine/Sequence.h"

namespace ryn {

class ReviewReq final : public BonusPopup {
public:
    static constexpr double kOpenAfter = 0.5;

    ObjectRef OkBtn;
    std::string storePage;  // the game's own page in the app store

    ReviewReq() : BonusPopup(PopupId::ReviewReq) {}
    void Start() override;
    void Ok();
    void Cancel();

private:
    void CloseByBackKey() override { Cancel(); }
    Sequence OpenStore();
};

class NotiReq final : public BonusPopup {
public:
    NotiReq() : BonusPopup(PopupId::NotiReq) {}
    void Start() override;
    void Ok();
    void Cancel();

private:
    void CloseByBackKey() override { Cancel(); }
};

class ZelReq final : public BonusPopup {
public:
    ZelReq() : BonusPopup(PopupId::ZelReq) {}
    void Start() override;
    void Ok();
    void Cancel();

private:
    void CloseByBackKey() override { Cancel(); }
};

}  // namespace ryn
