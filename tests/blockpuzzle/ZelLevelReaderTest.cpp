// The block level reader: what well-formed files give, and the broken files it refuses whole with
// the line of the fault.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "blockrules/ZelLevelReader.h"

namespace ryn {
namespace {

// A 2 x 3 board at rows 2-3, columns 4-6, one pre-filled 1; one STEP2 L block and one STEP1 bar.
const std::string kLevel =
    "2 4 3 6\n"
    "1 1 1 1 1 0\n"
    "1 0 0 0 0 0\n"
    "2\n"
    "0 STEP2 2 2 2 4 8 0 3\n"
    "0 0 1 0 1 1\n"
    "1 STEP1 1 3 3 4 12 3 3\n"
    "0 0 0 1 0 2\n";

// Changes the first occurrence of `from` and no later one, so `from` has to be long enough to pick
// the intended line. If it is missing, the expectation fails and replace() throws
// std::out_of_range, so a case cannot pass on unchanged text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Each line feed becomes `end` and other characters stay, so one level text serves for CR and CRLF
// files too.
std::string WithLineEnds(const std::string& text, const std::string& end) {
    std::string out;
    for (const char c : text) out += c == '\n' ? end : std::string(1, c);
    return out;
}

struct ReadCase {
    const char* name;
    std::string text;
    std::function<void(const ZelLevel&)> check;
};
// GoogleTest finds this by argument-dependent lookup and shows the case name for a parameter where
// it would otherwise dump the object's bytes.
inline void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ZelReaderReads : public testing::TestWithParam<ReadCase> {};

TEST_P(ZelReaderReads, GivesTheLevel) {
    const ZelLevelReadResult result = ReadZelLevel(GetParam().text);
    ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.reason;
    GetParam().check(result.level);
}

// Shared by the cases that vary kLevel in line ends, trailing spaces or extra fields: none of that
// may change the level.
void IsTheLevel(const ZelLevel& l) {
    // The file's first line gives two corners as row, column, row, column (2 4 3 6), while
    // CellRect lists both rows before both columns.
    EXPECT_EQ(l.rect, (CellRect{2, 3, 4, 6}));
    // The shape line runs row by row over the rectangle: (3, 6) is number (3 - 2) * 3 + (6 - 4) =
    // 5 counted from 0, the last one.
    EXPECT_EQ(l.shape[3][6], 0);
    EXPECT_EQ(l.shape[3][5], 1);
    EXPECT_EQ(l.values[2][4], 1);
    EXPECT_EQ(l.values[2][5], 0);
    ASSERT_EQ(l.blocks.size(), 2u);
    const BlockData& b = l.blocks[1];
    EXPECT_EQ(b.blockId, 1);
    EXPECT_EQ(b.blockColor, Block::STEP1);
    EXPECT_EQ(b.Value, 1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{b.sizeRow, b.sizeColumn, b.fitPositionRow, b.fitPositionColumn}), (std::array{1, 3, 3, 4}));
    EXPECT_EQ((std::array{b.initialPositionRow, b.initialPositionColumn, b.PositionRow, b.PositionColumn}),
              (std::array{12, 3, 12, 3}));
    EXPECT_EQ(l.blocks[0].Value, 2);
    for (const BlockData& block : l.blocks) {
        // The sizes come first because the loop below indexes all three lists with the same i.
        ASSERT_EQ(block.shadowBlockList.size(), block.singleBlockList.size());
        ASSERT_EQ(block.hintBlockList.size(), block.singleBlockList.size());
        for (std::size_t i = 0; i < block.singleBlockList.size(); ++i) {
            EXPECT_EQ(block.shadowBlockList[i].rowId, block.singleBlockList[i].rowId);
            EXPECT_EQ(block.hintBlockList[i].columnId, block.singleBlockList[i].columnId);
            EXPECT_EQ(block.singleBlockList[i].blockObject, 0u);
        }
    }
    EXPECT_EQ(l.blocks[0].singleBlockList[2].rowId, 1);
    EXPECT_EQ(l.blocks[0].singleBlockList[2].columnId, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZelReaderReads,
    testing::Values(ReadCase{"LineFeeds", kLevel, IsTheLevel},
                    ReadCase{"CarriageReturns", WithLineEnds(kLevel, "\r"), IsTheLevel},
                    ReadCase{"CrLf", WithLineEnds(kLevel, "\r\n"), IsTheLevel},
                    ReadCase{"NoFinalLineEnd", kLevel.substr(0, kLevel.size() - 1), IsTheLevel},
                    ReadCase{"TrailingSpacesAndExtraFields",
                             Replace(Replace(Replace(Replace(kLevel, "2 4 3 6\n", "2 4 3 6 \n"), "\n2\n", "\n 2 \n"),
                                             "0 0 1 0 1 1\n", "0 0 1 0 1 1 9 9\n"),
                                     "3 3\n", "3 3 7 \n"),
                             IsTheLevel},
                    ReadCase{"SingleCellRectangle", "5 5 5 5\n1\n2\n1\n0 STEP1 1 1 5 5 10 0 1\n0 0\n",
                             [](const ZelLevel& l) {
                                 EXPECT_EQ(l.shape[5][5], 1);
                                 EXPECT_EQ(l.values[5][5], 2);
                                 EXPECT_EQ(l.blocks.size(), 1u);
                             }},
                    ReadCase{"NoBlocks", "2 0 2 1\n1 1\n3 3\n0\n",
                             [](const ZelLevel& l) { EXPECT_TRUE(l.blocks.empty()); }},
                    ReadCase{"BlockAtTheGridsFarCorner", "2 0 2 0\n1\n0\n1\n0 STEP3 2 2 18 10 18 10 1\n1 1\n",
                             [](const ZelLevel& l) { EXPECT_EQ(l.blocks[0].singleBlockList[0].rowId, 1); }}));

struct RefuseCase {
    const char* name;
    std::string text;
    int line;
};
inline void PrintTo(const RefuseCase& c, std::ostream* os) { *os << c.name; }

class ZelReaderRefuses : public testing::TestWithParam<RefuseCase> {};

TEST_P(ZelReaderRefuses, WholeFileWithItsLine) {
    const ZelLevelReadResult result = ReadZelLevel(GetParam().text);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, GetParam().line) << result.reason;
    EXPECT_FALSE(result.reason.empty());
    // A refused file leaves a default level, with nothing of the lines read before the fault.
    EXPECT_TRUE(result.level.blocks.empty());
    EXPECT_EQ(result.level.shape, ZelGrid{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZelReaderRefuses,
    testing::Values(RefuseCase{"Empty", "", 1}, RefuseCase{"LeadingSpace", Replace(kLevel, "2 4 3 6", " 2 4 3 6"), 1},
                    RefuseCase{"DoubleSpace", Replace(kLevel, "1 1 1 1 1 0", "1 1  1 1 1 0"), 2},
                    RefuseCase{"NotANumber", Replace(kLevel, "1 0 0 0 0 0", "1 0 x 0 0 0"), 3},
                    RefuseCase{"RectangleBelowTheGrid", Replace(kLevel, "2 4 3 6", "2 4 20 6"), 1},
                    RefuseCase{"RectangleRightOfTheGrid", Replace(kLevel, "2 4 3 6", "2 4 3 12"), 1},
                    RefuseCase{"RectangleUpsideDown", Replace(kLevel, "2 4 3 6", "3 4 2 6"), 1},
                    RefuseCase{"NegativeCorner", Replace(kLevel, "2 4 3 6", "-1 4 3 6"), 1},
                    RefuseCase{"ShapeTooShort", Replace(kLevel, "1 1 1 1 1 0\n", "1 1 1 1 1\n"), 2},
                    RefuseCase{"ShapeNotZeroOrOne", Replace(kLevel, "1 1 1 1 1 0", "1 1 2 1 1 0"), 2},
                    RefuseCase{"ValueAboveThree", Replace(kLevel, "1 0 0 0 0 0", "4 0 0 0 0 0"), 3},
                    RefuseCase{"CountNotANumber", Replace(kLevel, "\n2\n", "\n2 1\n"), 4},
                    RefuseCase{"FewerBlocksThanCounted", Replace(kLevel, "\n2\n", "\n3\n"), 9},
                    RefuseCase{"WrongBlockId", Replace(kLevel, "1 STEP1", "5 STEP1"), 7},
                    RefuseCase{"UnknownStep", Replace(kLevel, "STEP2", "step2"), 5},
                    RefuseCase{"StepFour", Replace(kLevel, "STEP2", "STEP4"), 5},
                    RefuseCase{"BlockLineTooShort", Replace(kLevel, "0 STEP2 2 2 2 4 8 0 3", "0 STEP2 2 2 2 4 8 0"), 5},
                    RefuseCase{"InitialPositionOutsideTheGrid", Replace(kLevel, "4 12 3 3", "4 12 10 3"), 7},
                    RefuseCase{"InitialRowOutsideTheGrid", Replace(kLevel, "2 2 2 4 8 0 3", "2 2 2 4 19 0 3"), 5},
                    RefuseCase{"FitPositionOutsideTheGrid", Replace(kLevel, "2 2 2 4 8 0 3", "2 2 2 11 8 0 3"), 5},
                    RefuseCase{"NegativeFitPosition", Replace(kLevel, "2 2 2 4 8 0 3", "2 2 -1 4 8 0 3"), 5},
                    RefuseCase{"OffsetOutsideItsRectangle", Replace(kLevel, "0 0 0 1 0 2", "0 0 0 1 0 3"), 8},
                    RefuseCase{"CellListedTwice", Replace(kLevel, "0 0 0 1 0 2", "0 0 0 1 0 1"), 8},
                    RefuseCase{"CellLineTooShort", Replace(kLevel, "0 0 0 1 0 2", "0 0 0 1 0"), 8},
                    RefuseCase{"NoCells", Replace(Replace(kLevel, "3 4 12 3 3", "3 4 12 3 0"), "0 0 0 1 0 2", ""), 7}));

TEST(ZelLevelWriter, WritesWhatTheReaderReads) {
    const ZelLevelReadResult read = ReadZelLevel(kLevel);
    ASSERT_TRUE(read.ok);
    // Compared with the text itself, not by reading it back, so spacing, order and the final line
    // end are fixed as well.
    EXPECT_EQ(WriteZelLevel(read.level), kLevel);
}

}  // namespace
}  // namespace ryn
