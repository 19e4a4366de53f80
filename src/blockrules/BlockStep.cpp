// Step names as the level file spells them.
#include "blockrules/BlockStep.h"

#include <array>

namespace ryn {

namespace {
constexpr std::array<std::string_view, 3> kNames{"STEP1", "STEP2", "STEP3"};
}

std::optional<Block> ParseStepName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<Block>(i);
    }
    return std::nullopt;
}

std::string_view StepName(Block step) { return kNames[static_cast<std::size_t>(step)]; }

}  // namespace ryn
