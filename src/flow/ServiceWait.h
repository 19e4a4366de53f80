// The main menu's wait on the game services behind its loading overlay, kept as tickets. Each wait
// has one; its answer, its time bound or, for a wait on the cloud save, the end of the cloud
// operations it waits on ends it, whichever comes first, and whatever comes later for an ended ticket
// finds it gone. So a late answer neither hides a newer wait's overlay nor opens a screen the player
// has stopped waiting for, and the end of another cloud operation (the picker's, a save after a
// clear) ends no wait.
#pragma once

#include <cstdint>
#include <vector>

#include "cloud/SavedGames.h"

namespace ryn {

class ServiceWait final {
public:
    using Ticket = std::uint64_t;
    using Operation = SavedGames::OperationId;

    // A new wait on one answer of the platform, in place of any still under way (whose ticket then
    // ends nothing).
    Ticket Begin();
    // A new wait, in place of any still under way, until every one of the cloud operations `operations` has ended.
    Ticket BeginCloud(std::vector<Operation> operations);
    // The wait of `ticket` goes on, with its bound, until the cloud operation `operation` has ended.
    void ThenCloud(Ticket ticket, Operation operation);
    bool Current(Ticket ticket) const { return waiting_ && ticket == ticket_; }
    // Ends the wait of `ticket`; false when it had ended already.
    bool End(Ticket ticket);
    // The cloud operation `operation` has ended: ends the wait when it was the last one the wait was
    // on; false when it ended none.
    bool CloudEnded(Operation operation);

private:
    Ticket ticket_ = 0;
    bool waiting_ = false;
    std::vector<Operation> cloud_;  // the cloud operations the current wait is on, if any
};

}  // namespace ryn
