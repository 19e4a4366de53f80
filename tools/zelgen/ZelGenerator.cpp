// Board shape, cell needs, block layers and the starting layout of a generated block level.
#include "zelgen/ZelGenerator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "levelgen/SeededRandom.h"

namespace ryn::zelgen {

namespace {

using levelgen::SeededRandom;
using Cell = std::pair<int, int>;
using Mask = std::vector<std::vector<bool>>;

// The four side neighbours as row and column offsets. Corners are left out, so in every search
// here two cells that meet only at a corner do not count as joined.
constexpr std::array<Cell, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr int kMaxPieceSpan = 4;  // rows and columns of a block's rectangle

Mask MakeMask(int rows, int columns, bool value) { return Mask(rows, std::vector<bool>(columns, value)); }

// The column count is read from the first row, so a mask needs at least one row. Callers test this
// before they index a neighbour, which may lie at -1 or past the end.
bool Inside(const Mask& m, int r, int c) {
    return r >= 0 && r < static_cast<int>(m.size()) && c >= 0 && c < static_cast<int>(m[0].size());
}

int CountCells(const Mask& m) {
    int n = 0;
    for (const auto& row : m) n += static_cast<int>(std::count(row.begin(), row.end(), true));
    return n;
}

// Floods from the first set cell and compares the cells reached with all set cells. Cells are
// marked as seen when pushed, not when popped; otherwise one with two neighbours could be stacked
// and counted twice. A mask with no set cell counts as connected, 0 against 0.
bool Connected(const Mask& m) {
    std::vector<Cell> stack;
    Mask seen = MakeMask(static_cast<int>(m.size()), static_cast<int>(m[0].size()), false);
    for (int r = 0; r < static_cast<int>(m.size()) && stack.empty(); ++r) {
        for (int c = 0; c < static_cast<int>(m[0].size()) && stack.empty(); ++c) {
            if (m[r][c]) {
                stack.push_back({r, c});
                seen[r][c] = true;
            }
        }
    }
    int reached = 0;
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        stack.pop_back();
        ++reached;
        for (const auto& [dr, dc] : kSteps) {
            if (Inside(m, r + dr, c + dc) && m[r + dr][c + dc] && !seen[r + dr][c + dc]) {
                seen[r + dr][c + dc] = true;
                stack.push_back({r + dr, c + dc});
            }
        }
    }
    return reached == CountCells(m);
}

// A neighbour outside the mask counts as empty, so on the full rectangle the outer rows and
// columns are the edge.
bool OnEdge(const Mask& m, int r, int c) {
    for (const auto& [dr, dc] : kSteps) {
        if (!Inside(m, r + dr, c + dc) || !m[r + dr][c + dc]) return true;
    }
    return false;
}

// The rectangle with `carve` edge cells taken away, the shape kept in one piece and touching every
// side of its box.
Mask BoardShape(const LevelParams& p, SeededRandom& random) {
    Mask m = MakeMask(p.rows, p.columns, true);
    // A refused cut uses up a try too, so a shape that allows few cuts ends with less than `carve`
    // taken away instead of looping on. The edge list cannot be empty: every row keeps a cell, and
    // a cell in row 0 is on the edge.
    for (int removed = 0, tries = 0; removed < p.carve && tries < 400; ++tries) {
        std::vector<Cell> edge;
        for (int r = 0; r < p.rows; ++r) {
            for (int c = 0; c < p.columns; ++c) {
                if (m[r][c] && OnEdge(m, r, c)) edge.push_back({r, c});
            }
        }
        const auto [r, c] = edge[random.Below(static_cast<std::uint32_t>(edge.size()))];
        // The cut is made on a copy, so a refusal leaves the shape as it was.
        Mask next = m;
        next[r][c] = false;
        // With 6 columns, a cut in column 1 also takes column 4. In the middle column of an odd
        // width both are the same cell.
        if (p.mirror) next[r][p.columns - 1 - c] = false;
        bool spans = true;
        for (int i = 0; i < p.rows; ++i) spans = spans && std::count(next[i].begin(), next[i].end(), true) > 0;
        for (int j = 0; j < p.columns; ++j) {
            bool any = false;
            for (int i = 0; i < p.rows; ++i) any = any || next[i][j];
            spans = spans && any;
        }
        if (!spans || !Connected(next)) continue;
        // Counted from the masks because a mirrored cut takes one or two cells. With `carve` 3 and
        // two pairs cut, the count goes 2, 4 and the loop ends one over.
        removed += CountCells(m) - CountCells(next);
        m = std::move(next);
    }
    return m;
}

// What a cell needs to reach 3, as the strengths of the blocks that will lie on it, and its
// pre-filled value.
struct CellNeed {
    // The pre-filled value and the strengths add up to 3 in every combination that Needs sets; the
    // default is an empty cell under one block of strength 3. The solution rests on this sum.
    int prefill = 0;
    std::vector<int> strengths{3};
};

// Grows blobs of cells over the board, in one piece each where it can, until `count` cells are
// taken; returns them.
std::vector<Cell> Blobs(const Mask& board, Mask& taken, int count, SeededRandom& random) {
    // `taken` is shared between calls, so a later call cannot claim a cell that an earlier one
    // gave its need. The result is shorter than `count` when the board runs out of free cells.
    std::vector<Cell> out;
    std::vector<Cell> frontier;
    while (static_cast<int>(out.size()) < count) {
        // An empty frontier must get a new start; otherwise there is a 0.15 chance of one, which
        // can begin a separate blob. The chance is drawn only when the frontier is not empty, so
        // swapping the two tests would change the levels that seeds give.
        if (frontier.empty() || random.Chance(0.15)) {
            std::vector<Cell> free;
            for (int r = 0; r < static_cast<int>(board.size()); ++r) {
                for (int c = 0; c < static_cast<int>(board[0].size()); ++c) {
                    if (board[r][c] && !taken[r][c]) free.push_back({r, c});
                }
            }
            if (free.empty()) break;
            frontier.push_back(free[random.Below(static_cast<std::uint32_t>(free.size()))]);
        }
        const std::size_t pick = random.Below(static_cast<std::uint32_t>(frontier.size()));
        const auto [r, c] = frontier[pick];
        frontier.erase(frontier.begin() + static_cast<std::ptrdiff_t>(pick));
        // A cell beside several taken cells is in the frontier once for each of them, so it may
        // come up again after it was taken.
        if (taken[r][c]) continue;
        taken[r][c] = true;
        out.push_back({r, c});
        for (const auto& [dr, dc] : kSteps) {
            if (Inside(board, r + dr, c + dc) && board[r + dr][c + dc] && !taken[r + dr][c + dc]) {
                frontier.push_back({r + dr, c + dc});
            }
        }
    }
    return out;
}

std::vector<std::vector<CellNeed>> Needs(const Mask& board, const LevelParams& p, SeededRandom& random) {
    const int cells = CountCells(board);
    std::vector<std::vector<CellNeed>> needs(board.size(), std::vector<CellNeed>(board[0].size()));
    Mask taken = MakeMask(static_cast<int>(board.size()), static_cast<int>(board[0].size()), false);
    // Shares are of the whole board, rounded to the nearest cell: 0.25 of 30 cells is 7.5, plus
    // 0.5 gives 8. The three calls run in this order, so if the shares add up to more than the
    // board, the later ones get less. Cells left over keep the single 3.
    for (const auto& [r, c] : Blobs(board, taken, static_cast<int>(p.share21 * cells + 0.5), random)) {
        needs[r][c].strengths = {2, 1};
    }
    for (const auto& [r, c] : Blobs(board, taken, static_cast<int>(p.share111 * cells + 0.5), random)) {
        needs[r][c].strengths = {1, 1, 1};
    }
    for (const auto& [r, c] : Blobs(board, taken, static_cast<int>(p.sharePrefill * cells + 0.5), random)) {
        CellNeed& need = needs[r][c];
        // A pre-filled 2 leaves 1 to add. A pre-filled 1 leaves 2, as one block of strength 2 or
        // two of strength 1.
        need.prefill = random.Chance(0.5) ? 1 : 2;
        if (need.prefill == 2)
            need.strengths = {1};
        else
            need.strengths = random.Chance(0.6) ? std::vector<int>{2} : std::vector<int>{1, 1};
    }
    return needs;
}

struct Piece {
    int strength = 0;
    std::vector<Cell> cells;  // board cells
};

// Measures the rectangle around the cells with `add` included. Rows 2 to 5 differ by 3 and fit a
// span of 4; rows 2 to 6 differ by 4 and do not.
bool SpanFits(const std::vector<Cell>& cells, Cell add) {
    int r1 = add.first, r2 = add.first, c1 = add.second, c2 = add.second;
    for (const auto& [r, c] : cells) {
        r1 = std::min(r1, r);
        r2 = std::max(r2, r);
        c1 = std::min(c1, c);
        c2 = std::max(c2, c);
    }
    return r2 - r1 < kMaxPieceSpan && c2 - c1 < kMaxPieceSpan;
}

// Cuts the cells of one layer into blocks of one piece each, up to maxPiece cells.
bool Touches(const Piece& piece, Cell cell) {
    // A distance of 1 means a shared side; a corner neighbour has distance 2.
    for (const auto& [r, c] : piece.cells) {
        if (std::abs(r - cell.first) + std::abs(c - cell.second) == 1) return true;
    }
    return false;
}

// A lone cell left over by the cut joins a neighbouring block of its layer when the rectangle
// allows: one-cell blocks are dull and add little but count.
void MergeSingles(std::vector<Piece>& pieces, std::size_t first) {
    // Starting both loops at `first` keeps the merge inside the layer just cut, so strengths never
    // mix and no block gets the same cell twice. After a merge `i` stays, since the erase moves
    // the next piece into its slot. Of two lone cells side by side, the first joins the second.
    for (std::size_t i = first; i < pieces.size();) {
        bool merged = false;
        if (pieces[i].cells.size() == 1) {
            for (std::size_t j = first; j < pieces.size() && !merged; ++j) {
                if (j == i || !Touches(pieces[j], pieces[i].cells[0]) || !SpanFits(pieces[j].cells, pieces[i].cells[0]))
                    continue;
                pieces[j].cells.push_back(pieces[i].cells[0]);
                merged = true;
            }
        }
        if (merged)
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// The layer is a private copy whose cells are cleared as pieces take them, so each cell ends up in
// exactly one piece and pieces of a layer cannot overlap.
void CutLayer(Mask layer, int strength, int maxPiece, SeededRandom& random, std::vector<Piece>& pieces) {
    const std::size_t first = pieces.size();
    std::vector<Cell> order;
    for (int r = 0; r < static_cast<int>(layer.size()); ++r) {
        for (int c = 0; c < static_cast<int>(layer[0].size()); ++c) {
            if (layer[r][c]) order.push_back({r, c});
        }
    }
    // Shuffles the starting cells; in row order the cut would always begin at the top left.
    for (std::size_t i = order.size(); i > 1; --i) {
        std::swap(order[i - 1], order[random.Below(static_cast<std::uint32_t>(i))]);
    }
    for (const Cell& start : order) {
        if (!layer[start.first][start.second]) continue;
        // The lower bound is 2 unless maxPiece is 1, where it must drop to 1 to stay within the
        // upper bound.
        const int target = random.Range(std::min(2, maxPiece), maxPiece);
        Piece piece{strength, {start}};
        layer[start.first][start.second] = false;
        while (static_cast<int>(piece.cells.size()) < target) {
            // Built anew after each added cell, since the span and the neighbours change. A cell
            // that borders two cells of the piece is listed twice and so is likelier to be drawn,
            // which favours compact blocks.
            std::vector<Cell> next;
            for (const auto& [r, c] : piece.cells) {
                for (const auto& [dr, dc] : kSteps) {
                    const Cell n{r + dr, c + dc};
                    if (Inside(layer, n.first, n.second) && layer[n.first][n.second] && SpanFits(piece.cells, n)) {
                        next.push_back(n);
                    }
                }
            }
            // A piece hemmed in by taken cells or by its span ends below its target.
            if (next.empty()) break;
            const Cell n = next[random.Below(static_cast<std::uint32_t>(next.size()))];
            layer[n.first][n.second] = false;
            piece.cells.push_back(n);
        }
        pieces.push_back(std::move(piece));
    }
    MergeSingles(pieces, first);
}

std::vector<Piece> Layers(const Mask& board, const std::vector<std::vector<CellNeed>>& needs, int maxPiece,
                          SeededRandom& random) {
    const int rows = static_cast<int>(board.size());
    const int columns = static_cast<int>(board[0].size());
    // One layer per strength and, for 1, per how many 1s the cell takes.
    std::vector<Piece> pieces;
    // A cell is in a layer when it needs the strength more than `nth` times. {1, 1, 1} is in all
    // three layers of strength 1; {2, 1} is in the layer of 2 and the first of 1. Strengths 2 and
    // 3 occur at most once per cell, so one layer each is enough.
    for (const auto& [strength, nth] : std::array<Cell, 5>{{{3, 0}, {2, 0}, {1, 0}, {1, 1}, {1, 2}}}) {
        Mask layer = MakeMask(rows, columns, false);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (!board[r][c]) continue;
                const auto& s = needs[r][c].strengths;
                layer[r][c] = std::count(s.begin(), s.end(), strength) > nth;
            }
        }
        CutLayer(std::move(layer), strength, maxPiece, random, pieces);
    }
    return pieces;
}

// Turns board cells into offsets from the corner of their rectangle, and that corner into a grid
// position. Cells (1,2), (2,2), (2,3) with offsets 2 and 3 become (0,0), (1,0), (1,1) at row 3,
// column 5. The start position is only provisional until SetOut writes the real one.
BlockData BlockOf(int id, const Piece& piece, int rowOffset, int columnOffset) {
    int r1 = kZelRows, r2 = -1, c1 = kZelColumns, c2 = -1;
    for (const auto& [r, c] : piece.cells) {
        r1 = std::min(r1, r);
        r2 = std::max(r2, r);
        c1 = std::min(c1, c);
        c2 = std::max(c2, c);
    }
    std::vector<Cell> sorted = piece.cells;
    // Growth and merging leave the cells in random order; sorted, the same shape gives the same
    // cell list.
    std::sort(sorted.begin(), sorted.end());
    std::vector<SingleBlockData> cells;
    for (const auto& [r, c] : sorted) cells.emplace_back(r - r1, c - c1);
    const int fitRow = r1 + rowOffset;
    const int fitColumn = c1 + columnOffset;
    return MakeBlock(id, static_cast<Block>(piece.strength - 1), r2 - r1 + 1, c2 - c1 + 1, fitRow, fitColumn, fitRow,
                     fitColumn, cells);
}

// Whether `block` can start at (row, col): every cell in rows 2..19, off the board, and apart from
// the board and the blocks already set out: not even corner to corner (gap 2), side by side only
// (gap 1 keeps corners touching), or just not on them (gap 0).
bool FreeAt(const ZelGrid& used, const BlockData& block, int row, int col, int gap) {
    for (const SingleBlockData& cell : block.singleBlockList) {
        const int r = row + cell.rowId;
        const int c = col + cell.columnId;
        // The grid test must come before `used` is read, as a cell of the block may reach past the
        // last row or column.
        if (r < kFirstBoardRow || !InZelGrid(r, c) || used[r][c] != 0) return false;
        for (int dr = -1; dr <= 1 && gap > 0; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                // Gap 2 looks at all eight neighbours, gap 1 only at the four sides. Gap 0 never
                // enters the loops.
                const bool near = gap == 2 || dr == 0 || dc == 0;
                if (near && InZelGrid(r + dr, c + dc) && used[r + dr][c + dc] != 0) return false;
            }
        }
    }
    return true;
}

// The first free start for `block` at this gap, below the board and then beside it.
bool PlaceFirstFree(ZelGrid& used, BlockData& block, int firstRow, int gap) {
    // The second pass starts at the first board row and so also reaches the space beside the
    // board. It goes over the lower rows again, but they have already failed at this gap.
    for (const int from : {firstRow, kFirstBoardRow}) {
        for (int r = from; r < kZelRows; ++r) {
            for (int c = 0; c < kZelColumns; ++c) {
                if (!FreeAt(used, block, r, c, gap)) continue;
                block.initialPositionRow = block.PositionRow = r;
                block.initialPositionColumn = block.PositionColumn = c;
                // Marks the block's cells so that blocks set out later keep clear of them.
                for (const SingleBlockData& cell : block.singleBlockList) used[r + cell.rowId][c + cell.columnId] = 1;
                return true;
            }
        }
    }
    return false;
}

// Sets the blocks out, largest first, each as far apart from the others as room allows. False when
// some block finds no place.
bool SetOut(ZelLevel& level, int firstRow) {
    std::vector<int> order(level.blocks.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Sorts indexes, not blocks, so ids still match places in the list. The stable sort keeps
    // blocks of equal size in index order, so the layout does not depend on the library's sort.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return level.blocks[a].singleBlockList.size() > level.blocks[b].singleBlockList.size();
    });
    // Starts from the board's shape, so the board itself counts as occupied.
    ZelGrid used = level.shape;
    for (const int index : order) {
        bool placed = false;
        // Both passes are tried at one gap before the next smaller gap. On failure, blocks already
        // placed keep their new positions, so the caller has to drop the level.
        for (const int gap : {2, 1, 0}) {
            placed = placed || PlaceFirstFree(used, level.blocks[index], firstRow, gap);
        }
        if (!placed) return false;
    }
    return true;
}

}  // namespace

std::optional<ZelLevel> GenerateLevel(const LevelParams& p, std::uint32_t seed) {
    // One generator runs through all steps, so the same plan and seed give the same level. Adding,
    // removing or reordering a draw changes everything drawn after it.
    SeededRandom random(seed);
    const Mask board = BoardShape(p, random);
    const auto needs = Needs(board, p, random);
    std::vector<Piece> pieces = Layers(board, needs, p.maxPiece, random);
    const int count = static_cast<int>(pieces.size());
    if (count < p.minBlocks || count > p.maxBlocks) return std::nullopt;
    // Without this shuffle the block ids would follow the layers, strength 3 first.
    for (std::size_t i = pieces.size(); i > 1; --i) {
        std::swap(pieces[i - 1], pieces[random.Below(static_cast<std::uint32_t>(i))]);
    }

    ZelLevel level;
    const int top = kFirstBoardRow;
    // Centres the board; when the spare columns are odd in number, the extra one is on the right.
    const int left = (kZelColumns - p.columns) / 2;
    level.rect = {top, top + p.rows - 1, left, left + p.columns - 1};
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.columns; ++c) {
            if (!board[r][c]) continue;
            level.shape[top + r][left + c] = 1;
            level.values[top + r][left + c] = needs[r][c].prefill;
        }
    }
    for (int i = 0; i < count; ++i) level.blocks.push_back(BlockOf(i, pieces[i], top, left));
    // With 8 board rows from row 2, the search starts at row 11 and leaves row 10 empty under the
    // board.
    if (!SetOut(level, top + p.rows + 1)) return std::nullopt;
    return level;
}

std::string LevelKey(const ZelLevel& level) {
    std::string key;
    for (int r = 0; r < kZelRows; ++r) {
        // Packs shape and value into one character: a board cell gives '1' when empty, '5' with a
        // pre-filled 1 and '9' with a 2. The blocks are not part of the key.
        for (int c = 0; c < kZelColumns; ++c)
            key += static_cast<char>('0' + level.shape[r][c] + 4 * level.values[r][c]);
    }
    return key;
}

}  // namespace ryn::zelgen
