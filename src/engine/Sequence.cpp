// The coroutine plumbing: a chain of awaiting sequences shares one context; the innermost one is
// the leaf the runner resumes, and finishing hands control straight back to the awaiting parent.
#include "engine/Sequence.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace ryn {

// Passes control along a chain of coroutines that share one context. Awaiting a child links it to
// its parent and makes it the leaf, a timed wait stores its condition in the context and suspends,
// and a finishing child makes its parent the leaf again and resumes it directly. When the root
// ends, or an exception has already marked the context finished, control returns to whoever
// resumed the chain.
std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle done) noexcept {
    promise_type& promise = done.promise();
    SequenceContext* context = promise.context;
    if (promise.parent && context && !context->finished) {
        context->leaf = promise.parent;
        return promise.parent;
    }
    if (context) context->finished = true;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception in flight, which is valid because the coroutine machinery calls
        // this from inside its catch block.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (context) {
        // Set before final suspension, so FinalAwaiter doesn't resume the parent: one exception
        // ends the whole chain.
        context->finished = true;
        if (context->log) context->log->Error("a timed sequence stopped on an exception: " + what);
    }
}

std::coroutine_handle<> Sequence::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle_.promise();
    child.context = awaiting.promise().context;
    child.parent = awaiting;
    if (child.context) child.context->leaf = handle_;
    return handle_;
}

void SequenceAwaiter::await_suspend(Sequence::Handle h) noexcept {
    SequenceContext* context = h.promise().context;
    if (!context) return;  // never started: stays suspended until destroyed
    // Works on a copy, leaving the awaiter's own wait_ as a duration. WaitSeconds(2) suspended at
    // time 10 stores a resumeAt of 12.
    SequenceWait wait = wait_;
    const Time& time = *context->time;
    wait.afterFrame = time.frameCount;
    if (wait.kind == SequenceWait::Kind::Scaled) wait.resumeAt += time.time;
    if (wait.kind == SequenceWait::Kind::Realtime) wait.resumeAt += time.unscaledTime;
    context->wait = std::move(wait);
    context->leaf = h;
}

namespace {
// For timed kinds, resumeAt holds a duration until SequenceAwaiter::await_suspend adds the
// matching clock.
SequenceWait MakeWait(SequenceWait::Kind kind, double seconds = 0, std::function<bool()> until = {}) {
    SequenceWait wait;
    wait.kind = kind;
    wait.resumeAt = seconds;
    wait.until = std::move(until);
    return wait;
}
}  // namespace

WaitSeconds::WaitSeconds(double seconds) : SequenceAwaiter(MakeWait(SequenceWait::Kind::Scaled, seconds)) {}

WaitSecondsRealtime::WaitSecondsRealtime(double seconds)
    : SequenceAwaiter(MakeWait(SequenceWait::Kind::Realtime, seconds)) {}

WaitUntil::WaitUntil(std::function<bool()> predicate)
    : SequenceAwaiter(MakeWait(SequenceWait::Kind::Until, 0, std::move(predicate))) {}

NextFrame::NextFrame() : SequenceAwaiter(MakeWait(SequenceWait::Kind::NextFrame)) {}

}  // namespace ryn
