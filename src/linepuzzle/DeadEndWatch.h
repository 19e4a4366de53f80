// Tells the player when the stroke in progress can no longer lead to a clear: after every change of
// the stroke it asks the solver (on its own thread, DeadEndSearch) about the live rule state; on a
// dead end the Undo button pulses gently and, the first time in a run, a short note names the way
// out. It never says which step was wrong, and it is silent in solution mode. It sits beside the
// GameController and only reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "linesolver/DeadEndSearch.h"

namespace ryn {

class GameController;

class DeadEndWatch final : public Component {
public:
    static constexpr const char* kNoteKey = "DeadEndNote";
    static constexpr double kNoteSeconds = 4;
    static constexpr double kPulsePeriod = 1.2;
    static constexpr float kPulseGrowth = 0.08f;

    ObjectRef undoButton;  // pulses while the stroke is at a dead end
    ObjectRef note;        // a text, hidden until the first dead end of the run

    void Update() override;
    void OnDestroy() override;

    bool AtDeadEnd() const { return deadEnd_; }
    // A search on the stroke as it is has not answered yet.
    bool Deciding() const { return waiting_; }

private:
    bool Watching(const GameController& game) const;
    void StrokeChanged(const GameController& game);
    void TakeVerdict();
    void ShowDeadEnd(bool deadEnd);
    void Animate();

    std::unique_ptr<DeadEndSearch> search_;
    std::vector<std::int32_t> asked_;
    bool waiting_ = false;
    bool deadEnd_ = false;
    double deadEndAt_ = 0;
    double noteUntil_ = -1;
};

}  // namespace ryn
