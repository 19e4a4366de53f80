// The block replay command: its keys, what lifts, drops and the reset do to the values, every kind
// of refusal, and the moves it will not read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "TestBoard.h"
#include "zelgen/ZelReplay.h"

namespace ryn::zelgen {
namespace {

// A 1 x 3 board at row 2: a full domino (block 0, starting at 10,0) and a full cell (block 1, at 10,4).
ZelLevel Strip() { return Board(1, 3, {{Block::STEP3, kDomino}, {Block::STEP3, kCell}}); }

// For moves that must be readable: a replay that fails as a whole is reported with its error. The
// ordered type keeps the keys as they were written, where the plain one would sort them.
nlohmann::ordered_json Replay(const std::vector<std::string>& moves) {
    const ZelReplayOutput out = ReplayMoves(Strip(), moves);
    EXPECT_TRUE(out.ok) << out.error;
    return nlohmann::ordered_json::parse(out.json);
}

TEST(ZelReplay, ReportsValuesPositionsRefusalsAndTheClearInOrder) {
    const nlohmann::ordered_json out = nlohmann::ordered_json::parse(ReplayMoves(Strip(), {}).json);
    std::vector<std::string> keys;
    for (const auto& item : out.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"values", "positions", "lifted", "refused", "cleared"}));
    ASSERT_EQ(out["values"].size(), 20u);
    EXPECT_EQ(out["values"][0].size(), 12u);
    EXPECT_EQ(out["values"][10], nlohmann::ordered_json::parse("[3,3,0,0,3,0,0,0,0,0,0,0]"))
        << "the blocks' strength where they start";
    EXPECT_EQ(out["positions"], nlohmann::ordered_json::parse("[[10,0],[10,4]]"));
    // -1 stands for no block held; otherwise this is the number of the held block.
    EXPECT_EQ(out["lifted"], -1);
    EXPECT_FALSE(out["cleared"]);
}

TEST(ZelReplay, LiftsAndDropsMoveTheStrengthAndClearTheBoard) {
    // L0 lifts block 0 and D0@2,1 drops it with its first cell at row 2, column 1, so the 3s land
    // in columns 1 and 2.
    nlohmann::ordered_json out = Replay({"L0", "D0@2,1", "L1"});
    EXPECT_EQ(out["values"][2], nlohmann::ordered_json::parse("[0,3,3,0,0,0,0,0,0,0,0,0]"));
    EXPECT_EQ(out["values"][10][4], 0) << "the held block's strength has left its cells";
    EXPECT_EQ(out["lifted"], 1);
    out = Replay({"L0", "D0@2,1", "L1", "D1@2,0", "L0", "D0@9,9"});
    EXPECT_TRUE(out["cleared"]);
    EXPECT_EQ(out["positions"][0], nlohmann::ordered_json::parse("[2,1]")) << "moves after the clear are ignored";
    // R puts values and positions back to what a replay without moves reports.
    out = Replay({"L0", "D0@2,1", "R"});
    EXPECT_EQ(out["values"], Replay({})["values"]);
    EXPECT_EQ(out["positions"], Replay({})["positions"]);
}

TEST(ZelReplay, NamesEveryRefusedMoveAndPlaysOn) {
    // Refused moves keep their place in the count, which starts at 0. The second L0 is accepted
    // and holds block 0, so L1 is refused and the last drop is still block 0's.
    const nlohmann::ordered_json out = Replay({"L0", "D0@2,0", "L1", "D1@2,1", "D0@2,2", "L0", "L1", "L7", "D0@10,3"});
    const std::vector<std::pair<int, std::string>> refused{
        {3, "does not fit at 2,1: back to 10,4"},  // 3 + 3 over a cell
        {4, "block 0 is not held"},
        {6, "block 0 is held"},
        {7, "no block 7"},
        {8, "does not fit at 10,3: back to 2,0"},  // onto block 1 where it starts
    };
    ASSERT_EQ(out["refused"].size(), refused.size()) << out["refused"].dump();
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(out["refused"][i]["move"], refused[i].first);
        EXPECT_EQ(out["refused"][i]["reason"], refused[i].second);
    }
    EXPECT_EQ(out["refused"][0]["step"], "D1@2,1");
    EXPECT_EQ(out["values"][2], nlohmann::ordered_json::parse("[3,3,0,0,0,0,0,0,0,0,0,0]"))
        << "a refused drop lands where it last fitted";
    EXPECT_EQ(out["values"][10][4], 3);
    // A refused drop also ends the hold, as the block is put back down.
    EXPECT_EQ(out["lifted"], -1);
}

TEST(ZelReplay, RefusesMovesOfNoKnownForm) {
    for (const char* move : {"", "L", "Lx", "L0x", "D0", "D0@2", "D0@2,", "D0@2,1,", "d0@2,1", "R0", "X"}) {
        // Block 0 is lifted first, so a drop fails here for its form and not because nothing is
        // held. Unlike a refused move, an unreadable one fails the whole replay.
        const ZelReplayOutput out = ReplayMoves(Strip(), {"L0", move});
        EXPECT_FALSE(out.ok) << move;
        EXPECT_NE(out.error.find(std::string("\"") + move + "\""), std::string::npos) << out.error;
    }
}

}  // namespace
}  // namespace ryn::zelgen
