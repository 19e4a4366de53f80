// Names of the saved-game statuses, for log lines.
#include "platform/SavedGameMetadata.h"

namespace ryn {

// Turns a status into a string literal, so the pointer is never null, stays valid for the whole
// run and must not be freed.
const char* SavedGameStatusName(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success: return "success";
        case SavedGameStatus::NotSignedIn: return "not signed in";
        case SavedGameStatus::BadName: return "bad name";
        case SavedGameStatus::NotOpen: return "not open";
        case SavedGameStatus::IoError: return "storage error";
        case SavedGameStatus::ConflictLost: return "conflict lost";
        case SavedGameStatus::WritesOff: return "writes off in this run";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

}  // namespace ryn
