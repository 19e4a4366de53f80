// The results panel's five-step progress star: five points around a core, one more point filled at
// each new clear, the fifth completing the star (and paying a coin). Step b shows b + 1 points.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace ryn {

class ProgressStar final : public Component {
public:
    static constexpr int kSteps = 5;

    ObjectRef core;
    std::vector<ObjectRef> points;  // in the order they fill
    Color filled = Colors::White;
    Color empty = Colors::White;

    // Step 0 to 4. The point filled by this step pops in: it grows from nothing past its size and settles.
    void Show(int step);
    // Fully transparent (a level played again).
    void Hide();
    bool Hidden() const { return hidden_; }
    int Step() const { return step_; }
    bool Popping() const { return popAge_ < kPopSeconds; }

    void Update() override;

private:
    static constexpr float kPopDelay = 0.25f;  // the panel settles first
    static constexpr float kPopSeconds = kPopDelay + 0.45f;

    void Paint(const ObjectRef& part, Color color);
    void ScalePopping(float scale);

    bool hidden_ = false;
    int step_ = -1;
    float popAge_ = kPopSeconds;
};

}  // namespace ryn
