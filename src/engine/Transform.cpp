// World values are derived on demand by walking up the parents; hierarchies here are shallow.
#include "engine/Transform.h"

#include <cmath>

#include "engine/GameObject.h"

namespace ryn {

namespace {
// Computes world position, rotation and scale by recursing through the parents, storing only local
// values, so a change to a parent shows in its children at the next read. Points add the position
// to a transformed vector, and the setters turn world values back into local ones. A zero scale
// can't be inverted, so that axis yields 0 instead of infinity.
float SafeDivide(float v, float s) { return s == 0 ? 0 : v / s; }
}  // namespace

Transform* Transform::Parent() const {
    GameObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::LocalPosition() const {
    if (const RectTransform* rect = owner_.GetRectTransform()) {
        const Vec2 xy = rect->AnchorReference() + rect->anchoredPosition;
        return {xy, localZ_};
    }
    return {localXY_, localZ_};
}

void Transform::SetLocalPosition(Vec3 position) {
    localZ_ = position.z;
    if (RectTransform* rect = owner_.GetRectTransform()) {
        // LocalPosition adds the anchor reference, so it is subtracted here to make a set and a
        // get agree.
        rect->anchoredPosition = position.xy() - rect->AnchorReference();
    } else {
        localXY_ = position.xy();
    }
}

// Alternates with the parent's TransformPoint up the chain until an object without a parent ends
// the recursion.
Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = Parent();
    // Under a parent turned 30 degrees, asking for 90 stores 60.
    localRotation_ = parent ? degrees - parent->Rotation() : degrees;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Scale(parent->LossyScale(), localScale_) : localScale_;
}

// Scales first and rotates second; InverseTransformVector undoes the steps in reverse order, so
// the two must change together.
Vec3 Transform::TransformVector(Vec3 local) const {
    const Vec3 s = LossyScale();
    const Vec2 xy = Rotate(Vec2{local.x * s.x, local.y * s.y}, Rotation());
    return {xy, local.z * s.z};
}

Vec3 Transform::InverseTransformVector(Vec3 world) const {
    const Vec3 s = LossyScale();
    const Vec2 xy = Rotate(world.xy(), -Rotation());
    return {SafeDivide(xy.x, s.x), SafeDivide(xy.y, s.y), SafeDivide(world.z, s.z)};
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Position() + TransformVector(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return InverseTransformVector(world - Position()); }

}  // namespace ryn
