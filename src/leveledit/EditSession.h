// The level being built and every edit made to it, with undo and redo of each. An edit works on a
// copy, which the game's reader must accept once saved; only then does it become the level, so the
// level is always one the game reads exactly as shown. Every change, undo and redo too, gets a new
// revision number, which the verdict and the drawing follow.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "leveledit/Draft.h"
#include "leveledit/EditRefusal.h"
#include "leveledit/LineKind.h"
#include "linerules/NodeType.h"

namespace ryn::leveledit {

class EditSession final {
public:
    EditSession() = default;
    // Starts on a loaded level, with nothing to undo.
    explicit EditSession(Draft start) : current_(std::move(start)) {}

    const Draft& Current() const { return current_; }
    const LevelModel& Level() const { return current_.level; }
    std::uint64_t Revision() const { return revision_; }

    // With the grid on, placed and moved nodes land on its nearest point.
    bool gridSnap = false;

    EditOutcome PlaceNode(int x, int y);
    EditOutcome MoveNode(int n, int x, int y);
    EditOutcome DeleteNode(int n);
    EditOutcome SetNodeKind(int n, NODE_TYPE kind);
    EditOutcome AddLine(int from, int to, LineKind kind);
    EditOutcome DeleteLine(int a, int b);
    // The purple line's counter counts up, from 9 back to 0.
    EditOutcome StepPurpleCounter();

    // Keeps a clearing stroke of the current level in its file (not an edit: the board is the same).
    void SetSolution(std::vector<std::int32_t> solution);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    bool Undo();
    bool Redo();

private:
    EditOutcome Apply(const std::function<EditOutcome(LevelModel&)>& edit, bool sameStroke);
    EditOutcome NodeEdit(int n, const std::function<void(LevelModel&)>& edit, bool sameStroke);
    bool IsNode(int n) const { return n >= 0 && n < current_.level.numNode; }

    Draft current_;
    std::vector<Draft> undo_;
    std::vector<Draft> redo_;
    std::uint64_t revision_ = 0;
};

}  // namespace ryn::leveledit
