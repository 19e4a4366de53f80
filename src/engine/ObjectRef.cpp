// ObjectRef resolves through the engine's id table, so a destroyed object reads as null.
#include "engine/ObjectRef.h"

#include "engine/Engine.h"

namespace ryn {

ObjectRef::ObjectRef(GameObject* object)
    : engine_(object ? &object->GetEngine() : nullptr), id_(object ? object->Id() : 0) {}

GameObject* ObjectRef::Get() const { return engine_ ? engine_->FindById(id_) : nullptr; }

}  // namespace ryn
