// Level text in and out through the game's reader and the level writer.
#include "leveledit/DraftFile.h"

#include "levelgen/LevelWriter.h"
#include "levelgen/OfferedCrossings.h"
#include "linerules/LevelReader.h"

namespace ryn::leveledit {

namespace {

constexpr std::string_view kPlaceholderWritten = "<solution>0 </solution>";
constexpr std::string_view kPlaceholder = "<solution>0</solution>";

// The reader takes the first text of a file as its solution, so a file must hold one. A level with no
// known stroke holds "0" without the space after it: the reader never reads a solution's last token,
// so it reads no stroke, whatever nodes the level has (none at all, even).
std::string WriteText(const LevelModel& level, std::optional<levelgen::LayoutFamily> family) {
    if (!level.Solution.empty()) return levelgen::WriteLevelText(level, family);
    LevelModel placeholder = level;
    placeholder.Solution = {0};
    std::string text = levelgen::WriteLevelText(placeholder, family);
    const std::size_t at = text.find(kPlaceholderWritten);
    if (at != std::string::npos) text.replace(at, kPlaceholderWritten.size(), kPlaceholder);
    return text;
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
