// Lookups in the mechanics schedule.
#include "levelgen/MechanicSchedule.h"

namespace ryn::levelgen {

// Answers what the schedule tables say about a level by scanning them from the front, so the first
// matching entry wins. Practice levels are worked out, not stored: PracticeEnd counts on from an
// introduction, and both PracticeAt and IsMixable rely on it, so mixing starts just where practice
// stops.
LevelId IntroOf(Mechanic m) {
    for (const MechanicIntro& intro : kMechanicIntros) {
        if (intro.mechanic == m) return intro.first;
    }
    return {};
}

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

namespace {

// The last practice level of an introduction.
LevelId PracticeEnd(const MechanicIntro& intro) {
    LevelId id = intro.first;
    // A reminder level is stepped over uncounted: introduced at level 4 with a reminder at 6,
    // practice is 5, 7 and 8.
    for (int practised = 0; practised < kPracticeLevels;) {
        ++id.level;
        if (ReminderAt(id) == nullptr) ++practised;
    }
    return id;
}

}  // namespace

const MechanicIntro* PracticeAt(LevelId id) {
    if (ReminderAt(id) != nullptr) return nullptr;
    for (const MechanicIntro& intro : kMechanicIntros) {
        if (intro.first < id && id <= PracticeEnd(intro)) return &intro;
    }
    return nullptr;
}

bool IsMixable(Mechanic m, LevelId id) {
    for (const MechanicIntro& intro : kMechanicIntros) {
        if (intro.mechanic == m) return PracticeEnd(intro) < id;
    }
    return false;
}

}  // namespace ryn::levelgen
