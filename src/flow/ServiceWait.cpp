// The tickets of the main menu's waits.
#include "flow/ServiceWait.h"

#include <algorithm>
#include <utility>

namespace ryn {

ServiceWait::Ticket ServiceWait::Begin() { return BeginCloud({}); }

ServiceWait::Ticket ServiceWait::BeginCloud(std::vector<Operation> operations) {
    waiting_ = true;
    cloud_ = std::move(operations);
    // Tickets count up from 0, so the first is 1 and every older one now fails Current.
    return ++ticket_;
}

void ServiceWait::ThenCloud(Ticket ticket, Operation operation) {
    if (Current(ticket)) cloud_ = {operation};
}

bool ServiceWait::End(Ticket ticket) {
    if (!Current(ticket)) return false;
    waiting_ = false;
    cloud_.clear();
    return true;
}

bool ServiceWait::CloudEnded(Operation operation) {
    // A wait made by Begin lists no operations, so nothing is erased and it is not ended here.
    // With operations 5 and 7 listed, the end of 5 returns false and the end of 7 returns true.
    if (!waiting_ || std::erase(cloud_, operation) == 0) return false;
    return cloud_.empty() && End(ticket_);
}

}  // namespace ryn
