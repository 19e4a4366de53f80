// Level text in and out through the game's reader and the level writer.
#include "leveledit/DraftFile.h"

#include "levelgen/LevelWriter.h"
#include "levelgen/OfferedCrossings.h"
#include "linerules/LevelReader.h"

namespace ryn::leveledit {

namespace {

// The reader takes the first text of a file as its solution, so a file must hold one: a level with
// no known stroke yet holds only the stroke's start.
std::string WriteText(const LevelModel& level, std::optional<levelgen::LayoutFamily> family) {
    if (!level.Solution.empty()) return levelgen::WriteLevelText(level, family);
    LevelModel started = level;
    started.Solution = {0};
    return levelgen::WriteLevelText(started, family);
}

}  // namespace

DraftLoad LoadDraft(std::string_view text) {
    LevelReadResult read = ReadLevelText(text, {});
    if (!read.ok) return {.ok = false, .draft = {}, .reason = read.reason};
    return {.ok = true, .draft = {std::move(read.model), levelgen::FamilyOfText(text)}, .reason = {}};
}

std::string SaveDraft(const Draft& draft) { return WriteText(draft.level, draft.family); }

LevelReadResult ReadBack(const LevelModel& edited) {
    LevelModel level = edited;
    level.numEdge = levelgen::OfferedCrossings(level);
    LevelReadResult read = ReadLevelText(WriteText(level, std::nullopt), {});
    read.model.Solution = edited.Solution;
    return read;
}

}  // namespace ryn::leveledit
