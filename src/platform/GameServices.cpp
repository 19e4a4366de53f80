// The run's binding of the game-services implementation.
#include "platform/GameServices.h"

#include <stdexcept>

namespace ryn {

// Keeps the run's game services behind one static pointer and turns saved-game statuses into short
// texts. Use must come before Get, and the pointer does not own the object, so its owner has to
// call Release before it goes.
GameServices* GameServices::bound_ = nullptr;

void GameServices::Use(GameServices& services) { bound_ = &services; }

void GameServices::Release(const GameServices& services) {
    // Releasing an object that has since been replaced leaves the newer binding in place.
    if (bound_ == &services) bound_ = nullptr;
}

bool GameServices::IsBound() { return bound_ != nullptr; }

GameServices& GameServices::Get() {
    if (!bound_) throw std::logic_error("game services used before the program bound them");
    return *bound_;
}

const char* SavedGameStatusName(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success: return "success";
        case SavedGameStatus::NotSignedIn: return "not signed in";
        case SavedGameStatus::BadName: return "bad name";
        case SavedGameStatus::NotOpen: return "not open";
        case SavedGameStatus::IoError: return "storage error";
        case SavedGameStatus::ConflictLost: return "conflict lost";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

}  // namespace ryn
