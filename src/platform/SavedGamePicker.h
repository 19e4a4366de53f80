// One showing of the saved-game picker: the listed saved games (at most the options' count, the most
// recent first) and what the player may do with them. Choosing, asking for a new saved game and
// closing each end the showing and send its one result; deleting removes the file and refreshes the
// list. The result is posted to the main-thread queue like every game-services result.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/SavedGameMetadata.h"

namespace ryn {

class LocalCloudStore;
class MainThreadQueue;

class SavedGamePicker final {
public:
    using Done = std::function<void(SelectUIStatus, const SavedGameMetadata&)>;

    SavedGamePicker(SavedGamePickerOptions options, LocalCloudStore& store, MainThreadQueue& queue, Done done);

    const SavedGamePickerOptions& Options() const { return options_; }
    const std::vector<SavedGameMetadata>& Entries() const { return entries_; }
    bool Finished() const { return finished_; }

    void Choose(std::size_t index);
    void CreateNew();
    // Returns whether the entry was deleted.
    bool Delete(std::size_t index);
    void Close();

private:
    void Refresh();
    void Finish(SelectUIStatus status, const SavedGameMetadata& metadata);

    SavedGamePickerOptions options_;
    LocalCloudStore& store_;
    MainThreadQueue& queue_;
    Done done_;
    std::vector<SavedGameMetadata> entries_;
    bool finished_ = false;
};

}  // namespace ryn
