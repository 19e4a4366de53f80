// The instruction schedule, read from the mechanics' schedule.
#include "flow/InstructionTable.h"

#include <algorithm>
#include <cstddef>

namespace ryn::InstructionTable {

namespace {

constexpr LevelId kFirstLevel{1, 1};

constexpr int TextOf(Mechanic mechanic) { return Index(mechanic) + 2; }

const MechanicIntro* At(const auto& schedule, LevelId id) {
    const auto it =
        std::find_if(schedule.begin(), schedule.end(), [id](const MechanicIntro& m) { return m.first == id; });
    return it == schedule.end() ? nullptr : &*it;
}

// The player has cleared the first level of `mechanic`, so its reminder is not needed.
bool Met(Mechanic mechanic, const WorldProgress& progress) {
    for (const MechanicIntro& intro : kMechanicIntros) {
        if (intro.mechanic != mechanic) continue;
        const auto world = static_cast<std::size_t>(intro.first.world - 1);
        return world < progress.size() && progress[world] > intro.first.level;
    }
    return false;
}

}  // namespace

std::optional<int> For(int world, int level, const WorldProgress& progress) {
    const LevelId id{world, level};
    if (id == kFirstLevel) return 1;
    if (const MechanicIntro* intro = At(kMechanicIntros, id)) return TextOf(intro->mechanic);
    const MechanicIntro* reminder = At(kMechanicReminders, id);
    if (reminder == nullptr || Met(reminder->mechanic, progress)) return std::nullopt;
    return TextOf(reminder->mechanic);
}

}  // namespace ryn::InstructionTable
