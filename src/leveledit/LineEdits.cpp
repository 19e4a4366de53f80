// Line writing over the two cells of each line.
#include "leveledit/LineEdits.h"

#include "linerules/EdgeCode.h"

namespace ryn::leveledit {

namespace {

// Every line is held as two directed cells, one for each way between its nodes, and the functions
// here write both together. WriteLine picks the codes by kind; for the special kinds it first
// retires the old line, found through the level's source and destination fields or, for the warp,
// by scanning the cells. Those fields are read but never assigned here, so they must match the
// matrix before each write. Node colours are changed along with the special lines.
void SetPair(LevelModel& level, int a, int b, int ab, int ba) {
    level.SetEdge(a, b, ab);
    level.SetEdge(b, a, ba);
}

void SetKind(LevelModel& level, int n, NODE_TYPE kind) {
    if (IsNodeIndex(n) && n < level.numNode) level.nodeList[static_cast<std::size_t>(n)].type = kind;
}

// A node keeps a kind it was given only for the special line it no longer marks.
void Unmark(LevelModel& level, int n, NODE_TYPE kind) {
    // A node recoloured since it was marked keeps its newer kind: unmarking PURPLE on a node that
    // is now YELLOW does nothing.
    if (IsNodeIndex(n) && n < level.numNode && level.nodeList[static_cast<std::size_t>(n)].type == kind) {
        SetKind(level, n, NODE_TYPE::BLUE);
    }
}

void PlainAgain(LevelModel& level, int a, int b) {
    // An end of -1 means the level has no such line. Otherwise both cells become plain, so a green
    // arrow, whose back cell was empty, turns into a line open both ways.
    if (a != -1 && b != -1) SetPair(level, a, b, EdgeCode::Plain, EdgeCode::Plain);
}

void MoveGreenArrow(LevelModel& level) { PlainAgain(level, level.greensrc, level.greendest); }

void MovePurple(LevelModel& level) {
    PlainAgain(level, level.purplesrc, level.purpledest);
    Unmark(level, level.purplesrc, NODE_TYPE::PURPLE);
}

void DropWarp(LevelModel& level) {
    for (int r = 0; r < level.numNode; ++r) {
        for (int c = 0; c < level.numNode; ++c) {
            // The pair is found by its code in either direction; as both cells hold it, each end
            // comes up once as r and loses its yellow.
            if (level.GetEdge(r, c) != EdgeCode::WarpLink) continue;
            level.SetEdge(r, c, EdgeCode::None);
            Unmark(level, r, NODE_TYPE::YELLOW);
        }
    }
}

void DropMagenta(LevelModel& level) {
    PlainAgain(level, level.magentasrc, level.magentao);
    PlainAgain(level, level.magentasrc, level.magentax);
    Unmark(level, level.magentasrc, NODE_TYPE::MAGENTA);
}

// The open line first; the closed one when the node has its open line; a third starts anew.
void WriteMagenta(LevelModel& level, int from, int to) {
    const bool sameNode = level.magentasrc == from;
    // Say node 2 is magenta with an open line to 5 and no closed one: writing 2-7 makes the closed
    // line. Writing 2-8 after that meets neither condition, so both old lines turn plain and 2-8
    // becomes the open line. Redrawing 2-5 also starts anew.
    const bool closedNext = sameNode && level.magentao != -1 && level.magentao != to && level.magentax == -1;
    const bool openNext = sameNode && level.magentao == -1 && level.magentax != to;
    if (!closedNext && !openNext) DropMagenta(level);
    if (closedNext) {
        SetPair(level, from, to, EdgeCode::MagentaClosed, EdgeCode::None);
    } else {
        SetPair(level, from, to, EdgeCode::MagentaOpen, EdgeCode::Plain);
    }
    // Set last, because DropMagenta may just have turned this same node blue.
    SetKind(level, from, NODE_TYPE::MAGENTA);
}

void WritePurple(LevelModel& level, int from, int to) {
    // Read before MovePurple overwrites the old line's cells with plain, so a moved line keeps its
    // count.
    const int counter = PurpleCounter(level).value_or(kNewPurpleCounter);
    MovePurple(level);
    SetPair(level, from, to, EdgeCode::PurpleOpen + counter, EdgeCode::PurpleOpen + counter);
    Unmark(level, to, NODE_TYPE::PURPLE);  // the reader takes a purple end as the counter's node
    SetKind(level, from, NODE_TYPE::PURPLE);
}

void WriteWarp(LevelModel& level, int from, int to) {
    // Must come before the new link is written, or the scan would erase that link too.
    DropWarp(level);
    SetPair(level, from, to, EdgeCode::WarpLink, EdgeCode::WarpLink);
    SetKind(level, from, NODE_TYPE::YELLOW);
    SetKind(level, to, NODE_TYPE::YELLOW);
}

}  // namespace

bool Joined(const LevelModel& level, int a, int b) { return level.GetEdge(a, b) != 0 || level.GetEdge(b, a) != 0; }

void WriteLine(LevelModel& level, int from, int to, LineKind kind) {
    switch (kind) {
        case LineKind::Plain: SetPair(level, from, to, EdgeCode::Plain, EdgeCode::Plain); break;
        case LineKind::Double: SetPair(level, from, to, EdgeCode::Double, EdgeCode::Double); break;
        case LineKind::OneWay: SetPair(level, from, to, EdgeCode::Plain, EdgeCode::None); break;
        case LineKind::Orange: SetPair(level, from, to, EdgeCode::Orange, EdgeCode::Orange); break;
        case LineKind::GreenArrow:
            // The old arrow goes plain first; done afterwards, redrawing the arrow on the same
            // pair would wipe the new one.
            MoveGreenArrow(level);
            SetPair(level, from, to, EdgeCode::GreenArrow, EdgeCode::None);
            break;
        case LineKind::Purple: WritePurple(level, from, to); break;
        case LineKind::Magenta: WriteMagenta(level, from, to); break;
        case LineKind::Warp: WriteWarp(level, from, to); break;
    }
}

void EraseLine(LevelModel& level, int a, int b) { SetPair(level, a, b, EdgeCode::None, EdgeCode::None); }

std::optional<int> PurpleCounter(const LevelModel& level) {
    if (level.purplesrc == -1) return std::nullopt;
    // The count is stored as an offset in the edge code: a cell of PurpleOpen + 3 gives 3.
    return level.GetPurpleEdge() - EdgeCode::PurpleOpen;
}

void SetPurpleCounter(LevelModel& level, int counter) {
    if (level.purplesrc == -1) return;
    const int code = EdgeCode::PurpleOpen + counter;
    SetPair(level, level.purplesrc, level.purpledest, code, code);
}

}  // namespace ryn::leveledit
