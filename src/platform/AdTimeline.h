// The clock of an ad provider: actions due after some seconds of real time, run on the main thread
// by a small object of the engine that survives scene loads. Real time (unscaled), so a paused game
// still finishes loading its ads; the virtual clock of headless runs makes tests exact.
//
// The timeline must go before its engine does.
#pragma once

#include <functional>
#include <vector>

#include "engine/ObjectRef.h"

namespace ryn {

class Engine;

class AdTimeline final {
public:
    explicit AdTimeline(Engine& engine);
    ~AdTimeline();
    AdTimeline(const AdTimeline&) = delete;
    AdTimeline& operator=(const AdTimeline&) = delete;

    // Runs `action` on the first frame at least `seconds` from now; never inside this call.
    void After(double seconds, std::function<void()> action);
    // Called once a frame by the timeline's object.
    void Advance(double seconds);
    std::size_t PendingCount() const { return pending_.size(); }
    Engine& GetEngine() const { return engine_; }

private:
    struct Pending {
        double due;
        std::function<void()> action;
    };

    Engine& engine_;
    ObjectRef pump_;
    double now_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace ryn
