// A block level file as the game reads it, then a play on what was read: input is the level text, a
// NUL, then three bytes per move (which block, and the row and column it is dropped at).
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "blockrules/BlockRules.h"
#include "blockrules/ZelLevelReader.h"

namespace {

void Play(ryn::ZelLevel& level, std::string_view moves) {
    ryn::ZelGrid map = level.values;
    ryn::BlockRules rules(map, level.shape, level.rect, level.blocks);
    rules.PlaceAtInitial();
    const ryn::ZelGrid initial = map;
    const int count = static_cast<int>(level.blocks.size());
    for (std::size_t i = 0; count > 0 && i + 2 < moves.size(); i += 3) {
        const auto byte = static_cast<std::uint8_t>(moves[i]);
        if (byte == 0xFF) {
            rules.Reset(initial);
            continue;
        }
        const int index = byte % count;
        // Rows and columns a little past the grid on both sides, as a clamp gone wrong would give.
        const int row = static_cast<std::int8_t>(moves[i + 1]) % 24;
        const int column = static_cast<std::int8_t>(moves[i + 2]) % 16;
        rules.Lift(index);
        rules.Offer(index, row, column);
        rules.ShadowAt(index, row, column);
        const ryn::BlockData& block = level.blocks[index];
        rules.Drop(index, block.PositionRow, block.PositionColumn);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = ryn::fuzz::SplitAtNul(ryn::fuzz::TextOf(data, size), 2);
    ryn::ZelLevelReadResult read = ryn::ReadZelLevel(parts[0]);
    if (read.ok) Play(read.level, parts.size() > 1 ? parts[1] : std::string_view{});
    return 0;
}
