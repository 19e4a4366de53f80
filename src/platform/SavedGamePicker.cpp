// The picker's choices, each ending the showing once.
#include "platform/SavedGamePicker.h"

#include <utility>

#include "engine/MainThreadQueue.h"
#include "platform/LocalCloudStore.h"

namespace ryn {

// Keeps a trimmed copy of the store's list and turns the player's choice into one posted result.
// Choose, CreateNew and Close all end in Finish, whose flag lets only the first of them count.
// Delete works only before that and reloads the list, so an index taken earlier may then name
// another entry.
SavedGamePicker::SavedGamePicker(SavedGamePickerOptions options, LocalCloudStore& store, MainThreadQueue& queue,
                                 Done done)
    : options_(std::move(options)), store_(store), queue_(queue), done_(std::move(done)) {
    Refresh();
}

void SavedGamePicker::Choose(std::size_t index) {
    if (index < entries_.size()) Finish(SelectUIStatus::SavedGameSelected, entries_[index]);
}

void SavedGamePicker::CreateNew() {
    if (options_.allowCreate) Finish(SelectUIStatus::SavedGameSelected, SavedGameMetadata{});
}

bool SavedGamePicker::Delete(std::size_t index) {
    if (finished_ || !options_.allowDelete || index >= entries_.size()) return false;
    const bool deleted = store_.DeleteSavedGame(entries_[index].fileName);
    Refresh();
    return deleted;
}

void SavedGamePicker::Close() { Finish(SelectUIStatus::UserClosedUI, SavedGameMetadata{}); }

void SavedGamePicker::Refresh() {
    entries_ = store_.ListSavedGames();
    // Trimming keeps the front of the store's order: of 8 saved games with maxDisplayed 5, the
    // last 3 are dropped.
    if (entries_.size() > options_.maxDisplayed) entries_.resize(options_.maxDisplayed);
}

void SavedGamePicker::Finish(SelectUIStatus status, const SavedGameMetadata& metadata) {
    if (finished_) return;
    finished_ = true;
    // The task owns the callback and copies of the result, so it does not need the picker when it
    // runs.
    if (done_) queue_.Post([done = std::move(done_), status, metadata] { done(status, metadata); });
}

}  // namespace ryn
