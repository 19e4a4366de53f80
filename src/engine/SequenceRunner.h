// Keeps the started sequences, each bound to an owning object (and optionally a component), and
// resumes those whose wait is over once per frame. Stopping destroys the coroutine frames.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Sequence.h"

namespace ryn {

class Component;
class GameObject;
class Log;
struct Time;

using SequenceId = std::uint64_t;

class SequenceRunner final {
public:
    SequenceRunner(const Time& time, const Log& log) : time_(time), log_(log) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Runs the sequence up to its first wait; returns 0 when it finished at once.
    SequenceId Start(const GameObject& owner, const Component* component, Sequence sequence);
    // Resumes every sequence whose wait is over (the frame's sequence step).
    void Step();

    void Stop(SequenceId id);
    void StopAll(const GameObject& owner);
    void StopAll(const Component& component);
    void StopEverything();

    bool IsRunning(SequenceId id) const;
    std::size_t Count() const;
    // Real seconds until the first timed wait is over: 0 when some sequence wants every frame (a
    // condition or the next frame), infinity when none is running. An idle loop may sleep that long.
    double SecondsToNextWake() const;

private:
    struct Entry {
        SequenceId id = 0;
        const GameObject* owner = nullptr;
        const Component* component = nullptr;
        std::unique_ptr<SequenceContext> context;
        Sequence root;
        bool stopped = false;
    };

    bool Due(const SequenceWait& wait) const;
    bool DueNow(std::size_t index);
    void Resume(std::size_t index);
    void StopEntry(Entry& entry);
    void Sweep();

    const Time& time_;
    const Log& log_;
    std::vector<Entry> entries_;
    SequenceId nextId_ = 1;
    std::vector<SequenceId> resuming_;  // ids being resumed or having their wait checked right now
    bool stepping_ = false;
};

}  // namespace ryn
