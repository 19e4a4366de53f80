// A burst of particles: Play emits `burstCount` particles from the object's world position in random
// directions; each flies at `speed` for `lifetime` seconds of scaled time, fading from startColor to
// endColor. Simulated in the frame's update, drawn as circles in world units.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Drawable.h"
#include "engine/Math.h"

namespace ryn {

class ParticleSystem final : public Component, public Drawable {
public:
    int burstCount = 20;
    float lifetime = 1;  // seconds
    float speed = 3;     // world units per second
    float size = 0.15f;  // diameter, world units
    float gravity = 0;   // world units per second squared, downwards
    Color startColor = Colors::White;
    Color endColor{1, 1, 1, 0};
    ShapeKind particleShape = ShapeKind::Circle;

    void Play();
    void Stop() { particles_.clear(); }
    bool IsPlaying() const { return !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }

    void Update() override;
    void Draw(DrawList& list, float groupAlpha) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };
    std::vector<Particle> particles_;
};

}  // namespace ryn
