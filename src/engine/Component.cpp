// Component helpers that reach the owning object, its engine and its sequences.
#include "engine/Component.h"

#include "engine/Engine.h"

namespace ryn {

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

Engine& Component::GetEngine() const { return gameObject_->GetEngine(); }

SequenceId Component::StartSequence(Sequence sequence) { return GetEngine().StartSequence(*this, std::move(sequence)); }

void Component::StopAllSequences() { GetEngine().StopAllSequences(*this); }

void Component::RegisterMessage(std::string name, std::function<void()> handler) {
    gameObject_->RegisterMessage(std::move(name), std::move(handler));
}

}  // namespace ryn
