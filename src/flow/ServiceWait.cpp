// The tickets of the main menu's waits.
#include "flow/ServiceWait.h"

namespace ryn {

ServiceWait::Ticket ServiceWait::Begin(Until until) {
    waiting_ = true;
    until_ = until;
    return ++ticket_;
}

void ServiceWait::ThenCloudSave(Ticket ticket) {
    if (Current(ticket)) until_ = Until::CloudSaveDone;
}

bool ServiceWait::End(Ticket ticket) {
    if (!Current(ticket)) return false;
    waiting_ = false;
    return true;
}

bool ServiceWait::EndCloudSave() { return until_ == Until::CloudSaveDone && End(ticket_); }

}  // namespace ryn
