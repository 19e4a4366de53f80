// The main menu's wait on the game services behind its loading overlay, kept as tickets. Each wait
// has one; its answer, its time bound or, for a wait on the cloud save, the cloud save's end of an operation ends it,
// whichever comes first, and whatever comes later for an ended ticket finds it gone. So a late answer neither hides a
// newer wait's overlay nor opens a screen the player has stopped waiting for.
#pragma once

#include <cstdint>

namespace ryn {

class ServiceWait final {
public:
    using Ticket = std::uint64_t;
    // What ends the wait besides its bound: the answer to one call of the platform, or the cloud save
    // being done (the cloud save's end of an operation, which says nothing about any other call).
    enum class Until { Answer, CloudSaveDone };

    // A new wait, in place of any still under way (whose ticket then ends nothing).
    Ticket Begin(Until until);
    // The wait of `ticket` goes on, with its bound, until the cloud save it has started is done.
    void ThenCloudSave(Ticket ticket);
    bool Current(Ticket ticket) const { return waiting_ && ticket == ticket_; }
    // Ends the wait of `ticket`; false when it had ended already.
    bool End(Ticket ticket);
    // the cloud save's end of an operation: ends a wait on the cloud save; false when none was under way.
    bool EndCloudSave();

private:
    Ticket ticket_ = 0;
    bool waiting_ = false;
    Until until_ = Until::Answer;
};

}  // namespace ryn
