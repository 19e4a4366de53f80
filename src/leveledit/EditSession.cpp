// Edits applied through the reader, and the two history stacks.
#include "leveledit/EditSession.h"

#include "leveledit/DraftFile.h"
#include "leveledit/GridSnap.h"
#include "leveledit/LineEdits.h"
#include "leveledit/NodeEdits.h"
#include "linerules/EdgeCode.h"

namespace ryn::leveledit {

namespace {

// For refusals whose reason says enough by itself; only the reader's refusal in Apply fills in the
// detail.
EditOutcome Refused(Refusal why) { return {why, {}}; }

}  // namespace

// Runs the edit on a copy, writes and reads that copy back, and keeps what the reader returned,
// not the copy itself. Every refusal returns before current_ is touched, so a failed edit leaves
// the level, the history and the revision as they were.
EditOutcome EditSession::Apply(const std::function<EditOutcome(LevelModel&)>& edit, bool sameStroke) {
    LevelModel level = current_.level;
    if (EditOutcome outcome = edit(level); !outcome.Done()) return outcome;
    // A moved node leaves every stroke as it was; any other edit may break the one the file holds.
    if (!sameStroke) level.Solution.clear();
    LevelReadResult read = ReadBack(level);
    if (!read.ok) return {Refusal::ReaderRefused, read.reason};
    // The solution is left out of the comparison, so only a change to the board counts. Moving a
    // node back onto its own grid point adds no undo step, keeps the redo steps and leaves the
    // stored solution in place.
    LevelModel unchanged = current_.level;
    unchanged.Solution = read.model.Solution;
    if (read.model == unchanged) return {};
    // The old draft goes onto the stack whole, with its solution and layout family, so undo brings
    // both back. The new draft names no family, and the redo steps are dropped because they
    // followed from the old state.
    undo_.push_back(std::move(current_));
    redo_.clear();
    current_ = {std::move(read.model), std::nullopt};
    ++revision_;
    return {};
}

// The index is checked before the edit runs, so the edits passed in may use n without a check of
// their own. They cannot refuse; only the reader still can.
EditOutcome EditSession::NodeEdit(int n, const std::function<void(LevelModel&)>& edit, bool sameStroke) {
    if (!IsNode(n)) return Refused(Refusal::NoSuchNode);
    return Apply(
        [&](LevelModel& level) {
            edit(level);
            return EditOutcome{};
        },
        sameStroke);
}

EditOutcome EditSession::PlaceNode(int x, int y) {
    if (current_.level.numNode >= kMaxNode) return Refused(Refusal::NodeLimit);
    return Apply(
        [&](LevelModel& level) {
            // Snapping rounds to the nearest multiple of 40: 50 becomes 40, and 60, halfway,
            // becomes 80.
            AddNode(level, gridSnap ? Snapped(x) : x, gridSnap ? Snapped(y) : y);
            return EditOutcome{};
        },
        false);
}

EditOutcome EditSession::MoveNode(int n, int x, int y) {
    return NodeEdit(
        n,
        [&](LevelModel& level) { leveledit::MoveNode(level, n, gridSnap ? Snapped(x) : x, gridSnap ? Snapped(y) : y); },
        true);
}

EditOutcome EditSession::DeleteNode(int n) {
    return NodeEdit(
        n, [&](LevelModel& level) { RemoveNode(level, n); }, false);
}

EditOutcome EditSession::SetNodeKind(int n, NODE_TYPE kind) {
    // The namespace is spelled out because this method hides the free function of the same name.
    return NodeEdit(
        n, [&](LevelModel& level) { leveledit::SetNodeKind(level, n, kind); }, false);
}

EditOutcome EditSession::AddLine(int from, int to, LineKind kind) {
    // NodeEdit checks only the node it is given, so the other end has to be checked here.
    if (!IsNode(from) || !IsNode(to)) return Refused(Refusal::NoSuchNode);
    if (from == to) return Refused(Refusal::SameNode);
    return NodeEdit(
        from, [&](LevelModel& level) { WriteLine(level, from, to, kind); }, false);
}

EditOutcome EditSession::DeleteLine(int a, int b) {
    if (!IsNode(a) || !IsNode(b)) return Refused(Refusal::NoSuchNode);
    if (!Joined(current_.level, a, b)) return Refused(Refusal::NoSuchLine);
    return NodeEdit(
        a, [&](LevelModel& level) { EraseLine(level, a, b); }, false);
}

EditOutcome EditSession::StepPurpleCounter() {
    const std::optional<int> counter = PurpleCounter(current_.level);
    if (!counter) return Refused(Refusal::NotPurple);
    return Apply(
        [&](LevelModel& level) {
            SetPurpleCounter(level, (*counter + 1) % (EdgeCode::MaxPurpleCounter + 1));
            return EditOutcome{};
        },
        false);
}

// Writes straight into the current draft with no undo step and no new revision, so whatever
// follows the revision sees no change.
void EditSession::SetSolution(std::vector<std::int32_t> solution) { current_.level.Solution = std::move(solution); }

bool EditSession::Undo() {
    if (undo_.empty()) return false;
    redo_.push_back(std::move(current_));
    current_ = std::move(undo_.back());
    undo_.pop_back();
    // The revision goes up here too instead of returning to its old number, so no number is used
    // for two states.
    ++revision_;
    return true;
}

// Moves the drafts between the stacks directly; going through Apply would clear the redo steps
// still left.
bool EditSession::Redo() {
    if (redo_.empty()) return false;
    undo_.push_back(std::move(current_));
    current_ = std::move(redo_.back());
    redo_.pop_back();
    ++revision_;
    return true;
}

}  // namespace ryn::leveledit
