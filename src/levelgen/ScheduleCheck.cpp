// Schedule rules per level and per world.
#include "levelgen/ScheduleCheck.h"

#include "levelgen/WorldTable.h"

namespace ryn::levelgen {

namespace {

std::string Name(Mechanic m) { return std::string(MechanicName(m)); }

std::string LevelName(LevelId id) { return std::to_string(id.world) + "-" + std::to_string(id.level); }

}  // namespace

// Stops at the first broken rule, so a level that breaks several shows only one message.
std::optional<std::string> CheckLevelSchedule(LevelId id, const LevelSummary& level) {
    for (Mechanic m : kAllMechanics) {
        if (level.counts[Index(m)] > 0 && !IsAvailable(m, id)) {
            return "holds a " + Name(m) + " before its first level " + LevelName(IntroOf(m));
        }
    }
    if (const MechanicIntro* intro = IntroAt(id)) {
        if (level.counts[Index(intro->mechanic)] != 1)
            return "introduces the " + Name(intro->mechanic) + " but does not hold exactly one";
        // The message spells out 6 instead of reading kIntroMaxNodes, so a change to the constant
        // needs the text changed too.
        if (level.numNode > kIntroMaxNodes) return "introduces the " + Name(intro->mechanic) + " on more than 6 nodes";
    }
    if (const MechanicIntro* reminder = ReminderAt(id)) {
        if (level.counts[Index(reminder->mechanic)] == 0)
            return "should show the " + Name(reminder->mechanic) + " again";
    }
    if (id == LevelId{1, 1} && level.numNode > kIntroMaxNodes) return "the first level has more than 6 nodes";
    return std::nullopt;
}

std::vector<std::string> CheckRecurrence(const std::map<LevelId, LevelSummary>& levels) {
    std::vector<std::string> failures;
    for (Mechanic m : kAllMechanics) {
        const LevelId intro = IntroOf(m);
        for (int world = intro.world; world <= kWorldCount; ++world) {
            int later = 0;
            int holding = 0;
            for (const auto& [id, summary] : levels) {
                // The introducing level does not count as a comeback, so both counts start after
                // it.
                if (id.world != world || id <= intro) continue;
                ++later;
                holding += summary.counts[Index(m)] > 0 ? 1 : 0;
            }
            // The share is taken per world, so a strong world cannot make up for a weak one. With
            // a share of 0.5, 2 of 5 levels would fail (2 < 2.5) and 3 would pass.
            if (later > 0 && holding < kMinRecurrenceShare * later) {
                failures.push_back("world " + std::to_string(world) + ": the " + Name(m) + " comes back in only " +
                                   std::to_string(holding) + " of " + std::to_string(later) + " levels");
            }
        }
    }
    return failures;
}

namespace {

bool HoldsOthers(const LevelSummary& level, Mechanic m) {
    for (Mechanic other : kAllMechanics) {
        if (other != m && level.counts[Index(other)] > 0) return true;
    }
    return false;
}

}  // namespace

// Walks the levels after each introduction in map order until enough practice is counted or a mix
// turns up. Running out of levels first is no failure.
std::vector<std::string> CheckPractice(const std::map<LevelId, LevelSummary>& levels) {
    std::vector<std::string> failures;
    for (const MechanicIntro& intro : kMechanicIntros) {
        const Mechanic m = intro.mechanic;
        int practised = 0;
        for (auto it = levels.upper_bound(intro.first); it != levels.end() && practised < kPracticeLevels; ++it) {
            const LevelSummary& level = it->second;
            if (level.counts[Index(m)] == 0) continue;
            if (HoldsOthers(level, m)) {
                failures.push_back(LevelName(it->first) + " mixes the " + Name(m) + " with others after only " +
                                   std::to_string(practised) + " small levels of it alone");
                // One early mix settles the mechanic, so each gets at most one line.
                break;
            }
            // A larger board holding the mechanic alone neither counts nor fails. After one small
            // and one large board of it alone, a mixed level is reported with a count of 1.
            if (level.numNode <= kPracticeMaxNodes) ++practised;
        }
    }
    return failures;
}

}  // namespace ryn::levelgen
