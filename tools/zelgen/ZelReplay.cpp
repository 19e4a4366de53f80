// Move replay on the block rules and its JSON report.
#include "zelgen/ZelReplay.h"

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "blockrules/BlockRules.h"

namespace ryn::zelgen {

namespace {

// One parsed step. The position is set only for 'D', and 'R' leaves the block at -1, so Play must
// handle 'R' before it checks the block number.
struct Move {
    char kind = 0;  // 'L', 'D' or 'R'
    int block = -1;
    int row = 0;
    int column = 0;
};

// Reads a whole number from the front of `text` and moves past it.
std::optional<int> Number(std::string_view& text) {
    // Accepts a leading minus but no plus or space. A number too large for int fails like missing
    // digits do, and `text` is then left unmoved.
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(ptr - text.data()));
    return value;
}

// Moves on only when the character matches, so Parse can try one letter after another on the same
// text.
bool Skip(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

std::optional<Move> Parse(const std::string& token) {
    std::string_view text = token;
    if (text == "R") return Move{'R'};
    Move m;
    if (Skip(text, 'L'))
        m.kind = 'L';
    else if (Skip(text, 'D'))
        m.kind = 'D';
    else
        return std::nullopt;
    const std::optional<int> block = Number(text);
    if (!block) return std::nullopt;
    m.block = *block;
    if (m.kind == 'D') {
        std::optional<int> row, column;
        // The tests run left to right, each consuming its part: "D3@5,7" gives block 3, row 5,
        // column 7. The first mismatch stops the chain, so row and column are read only when both
        // are set.
        if (!Skip(text, '@') || !(row = Number(text)) || !Skip(text, ',') || !(column = Number(text)))
            return std::nullopt;
        m.row = *row;
        m.column = *column;
    }
    // Anything left over makes the token invalid, such as "L3x" or "L3@5,7".
    if (!text.empty()) return std::nullopt;
    return m;
}

// Plays on its own copies of the values and blocks, so the level stays unchanged. `rules_` is
// built from `map_` and `blocks_` and must stay declared after them, since members are initialised
// in that order.
class Replay final {
public:
    explicit Replay(const ZelLevel& level)
        : map_(level.values), blocks_(level.blocks), rules_(map_, level.shape, level.rect, blocks_) {
        rules_.PlaceAtInitial();
        // Taken after the blocks are set at their start, because this is the grid that 'R' hands
        // back to the rules.
        initial_ = map_;
    }

    // The reason a move is refused; empty when it is taken.
    std::string Play(const Move& m) {
        // A reset is taken even while a block is held, and lets go of it.
        if (m.kind == 'R') {
            rules_.Reset(initial_);
            lifted_ = -1;
            return {};
        }
        if (m.block < 0 || m.block >= static_cast<int>(blocks_.size())) return "no block " + std::to_string(m.block);
        if (m.kind == 'L') {
            // Only one block can be held at a time, and a drop must name that block.
            if (lifted_ != -1) return "block " + std::to_string(lifted_) + " is held";
            rules_.Lift(m.block);
            lifted_ = m.block;
            return {};
        }
        if (lifted_ != m.block) return "block " + std::to_string(m.block) + " is not held";
        std::string refusal;
        if (!rules_.Offer(m.block, m.row, m.column)) {
            const BlockData& b = blocks_[static_cast<std::size_t>(m.block)];
            refusal = "does not fit at " + std::to_string(m.row) + "," + std::to_string(m.column) + ": back to " +
                      std::to_string(b.PositionRow) + "," + std::to_string(b.PositionColumn);
        }
        // Drops at the position the block has after the offer, not at the one the move asked for.
        // So a refused offer still ends the hold and puts the block back, and later moves go on
        // from there.
        const BlockData& b = blocks_[static_cast<std::size_t>(m.block)];
        cleared_ = rules_.Drop(m.block, b.PositionRow, b.PositionColumn).cleared;
        lifted_ = -1;
        return refusal;
    }

    bool Cleared() const { return cleared_; }

    nlohmann::ordered_json Report() const {
        nlohmann::ordered_json out;
        out["values"] = map_;
        nlohmann::ordered_json positions = nlohmann::ordered_json::array();
        for (const BlockData& b : blocks_) positions.push_back({b.PositionRow, b.PositionColumn});
        out["positions"] = std::move(positions);
        // -1 when no block is held at the end.
        out["lifted"] = lifted_;
        return out;
    }

private:
    ZelGrid map_;
    ZelGrid initial_{};
    std::vector<BlockData> blocks_;
    BlockRules rules_;
    int lifted_ = -1;
    bool cleared_ = false;
};

}  // namespace

ZelReplayOutput ReplayMoves(const ZelLevel& level, const std::vector<std::string>& moves) {
    std::vector<Move> parsed;
    // All tokens are parsed before any is played, so one malformed token gives an error and no
    // partial report.
    for (const std::string& token : moves) {
        const std::optional<Move> m = Parse(token);
        if (!m) return {false, {}, "move \"" + token + "\" is not L<block>, D<block>@<row>,<col> or R"};
        parsed.push_back(*m);
    }
    Replay replay(level);
    nlohmann::ordered_json refused = nlohmann::ordered_json::array();
    // A refused move is noted and play goes on; a clear ends it, and moves after that are neither
    // played nor reported. `parsed` has one entry per token, so `i` also finds the original text.
    for (std::size_t i = 0; i < parsed.size() && !replay.Cleared(); ++i) {
        if (std::string reason = replay.Play(parsed[i]); !reason.empty()) {
            refused.push_back({{"move", i}, {"step", moves[i]}, {"reason", std::move(reason)}});
        }
    }
    nlohmann::ordered_json out = replay.Report();
    out["refused"] = std::move(refused);
    out["cleared"] = replay.Cleared();
    return {true, out.dump(), {}};
}

}  // namespace ryn::zelgen
