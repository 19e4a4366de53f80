// ParticleSystem: emits, moves and fades the particles of a burst.
#include "engine/ParticleSystem.h"

#include "engine/Engine.h"

namespace ryn {

namespace {
// Particles of one burst fly at 60 to 100 % of the set speed, so the burst looks like a spray.
constexpr float kSlowestShare = 0.6f;
}  // namespace

void ParticleSystem::Play() {
    Random& random = GetEngine().GetRandom();
    const Vec2 origin = GetTransform().Position().xy();
    for (int i = 0; i < burstCount; ++i) {
        const Vec2 direction = random.OnUnitCircle();
        particles_.push_back({origin, direction * (speed * random.Range(kSlowestShare, 1.0f)), 0});
    }
}

void ParticleSystem::Update() {
    const float dt = static_cast<float>(GetEngine().GetTime().deltaTime);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleSystem::Draw(DrawList& list, float groupAlpha) const {
    for (const Particle& p : particles_) {
        const float t = lifetime > 0 ? p.age / lifetime : 1;
        const Color c = Lerp(startColor, endColor, t);
        if (c.a * groupAlpha <= 0) continue;
        DrawItem item;
        item.kind = DrawItem::Kind::Shape;
        item.shape.kind = particleShape;
        item.shape.center = p.position;
        item.shape.size = {size, size};
        item.shape.color = WithAlpha(c, c.a * groupAlpha);
        list.items.push_back(std::move(item));
    }
}

}  // namespace ryn
