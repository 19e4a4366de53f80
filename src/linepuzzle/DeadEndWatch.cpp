// Asking after each change of the stroke, and showing the verdict.
#include "linepuzzle/DeadEndWatch.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "linepuzzle/GameController.h"
#include "state/RynData.h"

namespace ryn {

void DeadEndWatch::OnDestroy() { search_.reset(); }

bool DeadEndWatch::Watching(const GameController& game) const {
    const StrokeRules* rules = game.Rules();
    return rules != nullptr && rules->HasStroke() && !rules->IsCleared() && !GameController::InSolutionMode();
}

void DeadEndWatch::Update() {
    const GameController* game = GetGameObject().GetComponent<GameController>();
    if (game == nullptr || game->Rules() == nullptr) return;
    if (game->Rules()->State().m_vsolve != asked_) StrokeChanged(*game);
    if (waiting_) TakeVerdict();
    Animate();
}

// A stroke's rule state follows from its step entries alone, so a changed list is a changed state.
void DeadEndWatch::StrokeChanged(const GameController& game) {
    const StrokeRules& rules = *game.Rules();
    asked_ = rules.State().m_vsolve;
    ShowDeadEnd(false);
    if (!search_) search_ = std::make_unique<DeadEndSearch>(rules.Level());
    waiting_ = Watching(game);
    if (!waiting_) {
        search_->Cancel();
        noteUntil_ = -1;
        return;
    }
    search_->Ask(rules.State());
}

void DeadEndWatch::TakeVerdict() {
    const std::optional<DeadEndSearch::Verdict> verdict = search_->TakeVerdict();
    if (!verdict) return;
    waiting_ = false;
    if (*verdict == DeadEndSearch::Verdict::CanClear) noteUntil_ = -1;
    if (*verdict != DeadEndSearch::Verdict::DeadEnd) return;
    ShowDeadEnd(true);
    if (RynData::DeadEndNoteShown) return;
    RynData::DeadEndNoteShown = true;
    noteUntil_ = GetEngine().GetTime().unscaledTime + kNoteSeconds;
    if (GameObject* text = note.Get()) {
        if (Text* label = text->GetComponent<Text>()) label->SetLocalizationKey(kNoteKey);
        text->SetActive(true);
    }
}

// The note stays its time while the stroke is still stuck; a way on or no stroke takes it away.
void DeadEndWatch::ShowDeadEnd(bool deadEnd) {
    deadEnd_ = deadEnd;
    deadEndAt_ = GetEngine().GetTime().unscaledTime;
}

void DeadEndWatch::Animate() {
    const double now = GetEngine().GetTime().unscaledTime;
    if (GameObject* button = undoButton.Get()) {
        const double phase = (now - deadEndAt_) / kPulsePeriod * 2 * std::numbers::pi;
        const float s = deadEnd_ ? 1 + kPulseGrowth * static_cast<float>(0.5 - 0.5 * std::cos(phase)) : 1;
        button->GetTransform().SetLocalScale({s, s, 1});
    }
    if (GameObject* text = note.Get(); text && text->ActiveSelf() && now >= noteUntil_) text->SetActive(false);
}

}  // namespace ryn
