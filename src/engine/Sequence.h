// Timed sequences as C++20 coroutines: a function returning `Sequence` that co_awaits WaitSeconds,
// WaitSecondsRealtime, WaitUntil, NextFrame or another Sequence. Started with StartSequence, it runs
// at once up to its first wait, then resumes in the frame's sequence step once its wait is over.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace ryn {

struct Time;
class Log;

// What the innermost running sequence of a chain waits for.
struct SequenceWait {
    enum class Kind { None, NextFrame, Scaled, Realtime, Until } kind = Kind::None;
    std::int64_t afterFrame = 0;  // never resumes in the frame it was suspended in
    double resumeAt = 0;          // Scaled / Realtime: clock value to reach
    std::function<bool()> until;  // Until: resumes once this returns true
};

// Shared by a started sequence and every sequence it awaits.
struct SequenceContext {
    const Time* time = nullptr;
    const Log* log = nullptr;
    std::coroutine_handle<> leaf;  // innermost suspended sequence: the one to resume
    SequenceWait wait;
    bool finished = false;
};

class [[nodiscard]] Sequence final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        SequenceContext* context = nullptr;
        std::coroutine_handle<> parent;  // the sequence awaiting this one, if any

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Get() const { return handle_; }

    // Awaiting a sequence runs it inside the awaiting one's chain until it finishes.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

// Base of the wait awaitables: records the wait in the chain's context and suspends.
class SequenceAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}

protected:
    explicit SequenceAwaiter(SequenceWait wait) : wait_(std::move(wait)) {}

private:
    SequenceWait wait_;
};

// Resumes on the first frame where `seconds` of scaled time have passed.
class WaitSeconds final : public SequenceAwaiter {
public:
    explicit WaitSeconds(double seconds);
};

// Resumes on the first frame where `seconds` of unscaled time have passed.
class WaitSecondsRealtime final : public SequenceAwaiter {
public:
    explicit WaitSecondsRealtime(double seconds);
};

// Resumes on the first later frame where the predicate holds (checked once per frame).
class WaitUntil final : public SequenceAwaiter {
public:
    explicit WaitUntil(std::function<bool()> predicate);
};

// Resumes in the next frame's sequence step.
class NextFrame final : public SequenceAwaiter {
public:
    NextFrame();
};

}  // namespace ryn
