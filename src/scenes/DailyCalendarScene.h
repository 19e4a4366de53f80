// The daily calendar scene, "DailyCalendar": its title, the month with buttons to the month before
// and after, the weekdays, six weeks of day cells, the streak, a note on what can be played, and
// the button to today's level, with DailyCalendarController wired to them. The back key leads to
// the main menu.
#pragma once

#include "state/SceneNames.h"

namespace ryn {

class Engine;

struct DailyCalendarScene final {
    static constexpr const char* kName = SceneNames::DailyCalendar;

    static void Build(Engine& engine);
};

}  // namespace ryn
