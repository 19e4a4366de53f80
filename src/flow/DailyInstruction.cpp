// The mechanics of the day's level against the player's progress.
#include "flow/DailyInstruction.h"

#include "linerules/Mechanic.h"
#include "levelgen/MechanicSchedule.h"

namespace ryn::DailyInstruction {

std::optional<int> For(const LevelModel& level, const WorldProgress& progress) {
    const MechanicCounts counts = CountMechanics(level);
    std::optional<int> text;
    // Instruction1 is drawing itself; the mechanics' texts follow in the order they arrive.
    int number = 2;
    for (const MechanicIntro& intro : kMechanicIntros) {
        const std::size_t world = static_cast<std::size_t>(intro.first.world - 1);
        const bool met = world < progress.size() && progress[world] > intro.first.level;
        if (counts[Index(intro.mechanic)] > 0 && !met) text = number;
        ++number;
    }
    return text;
}

}  // namespace ryn::DailyInstruction
