// The daily scene: makes the level of the day the game believes it is (or of the past day picked on
// the calendar) on a thread of its own, shows the "preparing" text only if that takes longer than a
// frame, then plays it in the play scene with the instruction of any mechanic the player has not
// met. A level that could not be made is logged and leads back to the main menu.
#pragma once

#include <future>

#include "dailylevel/DailyLevel.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class DailyController final : public Component {
public:
    ObjectRef preparing;  // a text, hidden until the level is late

    void Start() override;
    void Update() override;

    // The day the scene makes: a picked day within the replay window, else today.
    static daily::Day DayToMake(daily::Day today);

private:
    void Play(daily::DailyLevel level);

    daily::Day day_;
    bool late_ = false;
    std::future<daily::DailyLevel> making_;
};

}  // namespace ryn
