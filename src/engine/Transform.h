// Where an object sits: local position, rotation about z (degrees) and scale relative to its parent,
// and the world values derived from them. On a UI object the local x and y come from its
// RectTransform layout, so setting a position there moves the anchored position.
#pragma once

#include "engine/Math.h"

namespace ryn {

class GameObject;

class Transform final {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const;  // world units
    void SetPosition(Vec3 position);

    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    float Rotation() const;  // world, degrees counter-clockwise about z
    void SetRotation(float degrees);

    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }
    Vec3 LossyScale() const;  // world scale (product of the chain)

    // Between this object's local space and the world.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformVector(Vec3 local) const;  // no translation
    Vec3 InverseTransformVector(Vec3 world) const;

    GameObject& GetGameObject() const { return owner_; }
    Transform* Parent() const;

private:
    GameObject& owner_;
    float localZ_ = 0;
    Vec2 localXY_;  // used when the object has no RectTransform
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace ryn
