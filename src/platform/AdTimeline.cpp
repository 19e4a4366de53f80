// The ad clock and the object that drives it.
#include "platform/AdTimeline.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace ryn {

namespace {

// Runs delayed actions from the engine's frame loop. After stores an action with an absolute due
// time; each frame the pump component passes the unscaled frame time to Advance, which moves the
// clock, takes out what is due and runs it in due order. The pump points back at the timeline, so
// the destructor clears that pointer before it destroys the object.
class AdTimelinePump final : public Component {
public:
    AdTimeline* timeline = nullptr;
    void Update() override {
        if (timeline) timeline->Advance(GetEngine().GetTime().unscaledDeltaTime);
    }
};

}  // namespace

AdTimeline::AdTimeline(Engine& engine) : engine_(engine) {
    GameObject& pump = engine.CreateObject("AdTimeline");
    pump.AddComponent<AdTimelinePump>().timeline = this;
    engine.DontDestroyOnLoad(pump);
    pump_ = &pump;
}

AdTimeline::~AdTimeline() {
    if (GameObject* pump = pump_.Get()) {
        if (auto* component = pump->GetComponent<AdTimelinePump>()) component->timeline = nullptr;
        engine_.Destroy(pump);
    }
}

void AdTimeline::After(double seconds, std::function<void()> action) {
    // A negative delay counts as zero and so waits for the next Advance.
    pending_.push_back({now_ + std::max(seconds, 0.0), std::move(action)});
}

void AdTimeline::Advance(double seconds) {
    now_ += seconds;
    // Actions may schedule more; those wait for a later frame even when already due.
    std::vector<Pending> due;
    // With now_ at 2.0, entries due at 1.5, 3.0 and 2.0 split into 3.0, which stays, and 1.5 and
    // 2.0, which run. The 1e-9 lets a sum of frame times that falls a hair short still count.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [this](const Pending& p) { return p.due > now_ + 1e-9; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    // Stable, so actions due at the same time run in the order they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (auto& p : due) p.action();
}

}  // namespace ryn
