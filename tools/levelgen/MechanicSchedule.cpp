// Lookups in the mechanics schedule.
#include "levelgen/MechanicSchedule.h"

namespace ryn::levelgen {

// Answers schedule questions by scanning the introduction and reminder tables for the first match;
// returned pointers point into those tables, and null means nothing is scheduled at that level.
LevelId IntroOf(Mechanic m) {
    for (const MechanicIntro& intro : kMechanicIntros) {
        if (intro.mechanic == m) return intro.first;
    }
    return {};
}

// The introducing level itself counts as available.
bool IsAvailable(Mechanic m, LevelId id) { return id >= IntroOf(m); }

const MechanicIntro* IntroAt(LevelId id) {
    for (const MechanicIntro& intro : kMechanicIntros) {
        if (intro.first == id) return &intro;
    }
    return nullptr;
}

const MechanicIntro* ReminderAt(LevelId id) {
    for (const MechanicIntro& reminder : kMechanicReminders) {
        if (reminder.first == id) return &reminder;
    }
    return nullptr;
}

}  // namespace ryn::levelgen
