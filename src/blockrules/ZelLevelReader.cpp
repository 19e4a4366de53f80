// Block level text: line splitting, single-space fields, and the bound checks of every field.
#include "blockrules/ZelLevelReader.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "textparse/TextFields.h"

namespace ryn {

namespace {

// LF, CR and CR LF each end a line; a last line without an ending counts too.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The lines are views into `text`, which must outlive them. Empty lines in between are kept,
    // so that an index + 1 is the line number in the file.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair; otherwise it would end an extra empty line and shift
        // every later line number.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text that ends with a line ending leaves nothing here, so no empty last line is added.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// A decimal integer with an optional sign; white space around it is allowed (a field never holds a
// space, so this matters only for the one-number block count line).
std::optional<int> ParseInt(std::string_view field) {
    std::string_view s = TrimWhite(field);
    if (s.starts_with('+')) s.remove_prefix(1);
    return ParseDecimal(s);
}

// Thrown from any depth of the reading and caught in ReadZelLevel, so the functions in between
// return only values that passed their checks.
struct Refusal {
    int line;
    std::string reason;
};

// Reads the level by fixed line numbers: 1 the rectangle, 2 the shape, 3 the values, 4 the block
// count, then two lines for each block. It holds views only, so the text must stay alive while it
// reads.
class LevelText final {
public:
    explicit LevelText(std::string_view text) : lines_(SplitLines(text)) {}

    ZelLevel Read() {
        ZelLevel level;
        // Comes first because both grids take their cell count and their place from the rectangle.
        ReadRect(level);
        ReadGrid(2, level, level.shape, 1, "shape");
        ReadGrid(3, level, level.values, 3, "value");
        const int count = ReadCount();
        for (int k = 0; k < count; ++k) level.blocks.push_back(ReadBlock(k, 5 + 2 * k));
        return level;
    }

private:
    // `number` is 1-based and must be at least 1.
    std::string_view Line(int number) const {
        if (number > static_cast<int>(lines_.size())) {
            throw Refusal{number, "the file ends before this line"};
        }
        return lines_[number - 1];
    }

    // Fields of `line`, at least `needed` of them.
    std::vector<std::string_view> Fields(int line, std::size_t needed) const {
        std::vector<std::string_view> fields = SplitAt(Line(line), ' ');
        // Only too few fields are refused; the callers leave extra ones unread.
        if (fields.size() < needed) {
            throw Refusal{line, "has " + std::to_string(fields.size()) + " fields, needs " + std::to_string(needed)};
        }
        return fields;
    }

    // Both bounds are inclusive. `index` is the field's 0-based place and serves the message only.
    static int Number(int line, std::string_view field, std::size_t index, int low, int high, const char* what) {
        const std::optional<int> value = ParseInt(field);
        if (!value) {
            throw Refusal{line, "field " + std::to_string(index) + " (" + what + ") \"" + std::string(field) +
                                    "\" is not a number"};
        }
        if (*value < low || *value > high) {
            throw Refusal{line, "field " + std::to_string(index) + " (" + what + ") " + std::to_string(*value) +
                                    " is outside " + std::to_string(low) + " to " + std::to_string(high)};
        }
        return *value;
    }

    void ReadRect(ZelLevel& level) const {
        const auto f = Fields(1, 4);
        CellRect& r = level.rect;
        r.row1 = Number(1, f[0], 0, 0, kZelRows - 1, "first row");
        r.col1 = Number(1, f[1], 1, 0, kZelColumns - 1, "first column");
        // The first row is the lower bound for the last, and likewise for the columns, so the
        // rectangle holds at least one cell and ReadGrid never divides by zero.
        r.row2 = Number(1, f[2], 2, r.row1, kZelRows - 1, "last row");
        r.col2 = Number(1, f[3], 3, r.col1, kZelColumns - 1, "last column");
    }

    // The fields run row by row through the rectangle. With rows 2 to 4 and columns 3 to 6 there
    // are 4 columns, so field 5 lands at row 2 + 5 / 4 = 3, column 3 + 5 % 4 = 4. Cells outside
    // the rectangle keep the 0 they were made with.
    void ReadGrid(int line, const ZelLevel& level, ZelGrid& grid, int high, const char* what) const {
        const CellRect& r = level.rect;
        const int columns = r.col2 - r.col1 + 1;
        const std::size_t cells = static_cast<std::size_t>(r.row2 - r.row1 + 1) * columns;
        const auto f = Fields(line, cells);
        for (std::size_t i = 0; i < cells; ++i) {
            const int row = r.row1 + static_cast<int>(i) / columns;
            const int column = r.col1 + static_cast<int>(i) % columns;
            grid[row][column] = Number(line, f[i], i, 0, high, what);
        }
    }

    int ReadCount() const {
        const std::string_view line = Line(4);
        const std::optional<int> count = ParseInt(line);
        if (!count) throw Refusal{4, "the block count \"" + std::string(line) + "\" is not a number"};
        // Zero is accepted and gives a level without blocks.
        if (*count < 0) throw Refusal{4, "the block count " + std::to_string(*count) + " is negative"};
        return *count;
    }

    BlockData ReadBlock(int k, int line) const {
        const auto f = Fields(line, 9);
        // With both bounds at k, the id must equal the block's place in the list. BlockRules::Lift
        // relies on this when it compares ids with an index.
        Number(line, f[0], 0, k, k, "block id");
        const std::optional<Block> step = ParseStepName(f[1]);
        if (!step) throw Refusal{line, "field 1 \"" + std::string(f[1]) + "\" is not STEP1, STEP2 or STEP3"};
        const int sizeRow = Number(line, f[2], 2, 1, kZelRows, "rows");
        const int sizeColumn = Number(line, f[3], 3, 1, kZelColumns, "columns");
        // The sizes are read first because they limit the positions: a block of 3 rows may start
        // at row 0 to 17, so that its last row is at most 19.
        const int fitRow = Number(line, f[4], 4, 0, kZelRows - sizeRow, "fit row");
        const int fitColumn = Number(line, f[5], 5, 0, kZelColumns - sizeColumn, "fit column");
        const int initialRow = Number(line, f[6], 6, 0, kZelRows - sizeRow, "initial row");
        const int initialColumn = Number(line, f[7], 7, 0, kZelColumns - sizeColumn, "initial column");
        // At least one cell, and no more than the rectangle can hold.
        const int n = Number(line, f[8], 8, 1, sizeRow * sizeColumn, "cell count");
        return MakeBlock(k, *step, sizeRow, sizeColumn, fitRow, fitColumn, initialRow, initialColumn,
                         ReadCells(line + 1, n, sizeRow, sizeColumn));
    }

    // Offsets inside the block's rectangle keep every cell in the grid wherever the rectangle is.
    std::vector<SingleBlockData> ReadCells(int line, int n, int sizeRow, int sizeColumn) const {
        const auto f = Fields(line, 2 * static_cast<std::size_t>(n));
        std::vector<SingleBlockData> cells;
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < n; ++i) {
            const int row = Number(line, f[2 * i], 2 * i, 0, sizeRow - 1, "row offset");
            const int column = Number(line, f[2 * i + 1], 2 * i + 1, 0, sizeColumn - 1, "column offset");
            // insert gives false for a pair already in the set. A cell listed twice would get the
            // block's strength twice whenever BlockRules adds it to the map.
            if (!seen.insert({row, column}).second) {
                throw Refusal{line, "cell " + std::to_string(row) + " " + std::to_string(column) + " is listed twice"};
            }
            cells.emplace_back(row, column);
        }
        return cells;
    }

    std::vector<std::string_view> lines_;
};

// Writes in the row by row order that ReadGrid expects, with a space before each value but the
// first, so the line has no empty field at either end.
void AppendGrid(std::string& out, const ZelGrid& grid, const CellRect& r) {
    bool first = true;
    for (int row = r.row1; row <= r.row2; ++row) {
        for (int column = r.col1; column <= r.col2; ++column) {
            if (!first) out += ' ';
            out += std::to_string(grid[row][column]);
            first = false;
        }
    }
    out += '\n';
}

}  // namespace

ZelLevelReadResult ReadZelLevel(std::string_view text) {
    try {
        // The level is handed over only when the whole text has been read; a refusal at any line
        // gives an empty level instead of a partly filled one.
        return {true, LevelText(text).Read(), 0, {}};
    } catch (const Refusal& refusal) {
        return {false, {}, refusal.line, refusal.reason};
    }
}

// Writes the line layout that LevelText reads. The values are not checked against the reader's
// bounds here.
std::string WriteZelLevel(const ZelLevel& level) {
    const CellRect& r = level.rect;
    // The file order is first row, first column, last row, last column, unlike the field order of
    // CellRect.
    std::string out = std::to_string(r.row1) + ' ' + std::to_string(r.col1) + ' ' + std::to_string(r.row2) + ' ' +
                      std::to_string(r.col2) + '\n';
    AppendGrid(out, level.shape, r);
    AppendGrid(out, level.values, r);
    out += std::to_string(level.blocks.size()) + '\n';
    for (const BlockData& b : level.blocks) {
        // The strength is not written, since MakeBlock derives it from the step on reading.
        out += std::to_string(b.blockId) + ' ' + std::string(StepName(b.blockColor));
        // The initial position is written, not the current one, so moving a block does not change
        // the text. The cell count comes last, as ReadBlock expects it in field 8.
        for (const int v : {b.sizeRow, b.sizeColumn, b.fitPositionRow, b.fitPositionColumn, b.initialPositionRow,
                            b.initialPositionColumn, static_cast<int>(b.singleBlockList.size())}) {
            out += ' ' + std::to_string(v);
        }
        out += '\n';
        bool first = true;
        for (const SingleBlockData& cell : b.singleBlockList) {
            if (!first) out += ' ';
            out += std::to_string(cell.rowId) + ' ' + std::to_string(cell.columnId);
            first = false;
        }
        out += '\n';
    }
    return out;
}

}  // namespace ryn
