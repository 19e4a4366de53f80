// A level file as the game reads it, then a play on what was read: input is the level text, a NUL,
// then one byte per move (a step to a node, a warp target, an undo or a reset). The level editor
// loads the same text: what it loads it checks, edits and saves, and its save reads back.
#include <cstddef>
#include <cstdint>

#include <cstdlib>

#include "FuzzInput.h"
#include "leveledit/BoardProblems.h"
#include "leveledit/DraftFile.h"
#include "leveledit/EditSession.h"
#include "linerules/BoardStyle.h"
#include "linerules/LevelReader.h"
#include "linerules/StrokeRules.h"

namespace {

void Play(const ryn::LevelModel& level, std::string_view moves) {
    ryn::StrokeRules rules(level);
    rules.SetEdgeArray();
    for (const char move : moves) {
        const auto byte = static_cast<std::uint8_t>(move);
        const std::int32_t node = level.numNode > 0 ? (byte >> 2) % level.numNode : 0;
        switch (byte & 3) {
            case 0: rules.Undo(); break;
            case 1: rules.Reset(); break;
            case 2:
                rules.HasStroke() ? static_cast<void>(rules.CheckAndAdjust(node))
                                  : static_cast<void>(rules.StartStroke(node));
                break;
            default: rules.MakeSilverWarp(node); break;
        }
        // What the board's counter label shows after every move.
        if (level.purplesrc != -1) ryn::PurpleCounterOf(rules.LiveCell(level.purplesrc, level.purpledest));
    }
}

void Edit(std::string_view text) {
    const ryn::leveledit::DraftLoad load = ryn::leveledit::LoadDraft(text);
    if (!load.ok) return;
    if (!ryn::leveledit::LoadDraft(ryn::leveledit::SaveDraft(load.draft)).ok) std::abort();
    static_cast<void>(ryn::leveledit::FindProblems(load.draft.level));
    ryn::leveledit::EditSession session(load.draft);
    session.AddLine(0, 1, ryn::leveledit::LineKind::Magenta);
    session.StepPurpleCounter();
    session.DeleteNode(0);
    if (!ryn::leveledit::LoadDraft(ryn::leveledit::SaveDraft(session.Current())).ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = ryn::fuzz::SplitAtNul(ryn::fuzz::TextOf(data, size), 2);
    const ryn::LevelReadResult read = ryn::ReadLevelText(parts[0], {60, 120});
    if (read.ok) Play(read.model, parts.size() > 1 ? parts[1] : std::string_view{});
    Edit(parts[0]);
    return 0;
}
