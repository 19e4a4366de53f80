// The cloud save: one saved game, "savedgamedata", on the game-services platform carries the world
// progress, the coin balance and a few flags (SavedGameData), so they survive a reinstall or a new
// device. A sync reads it and merges it with the local preferences (CloudMerge); a save writes the
// local values, keeping any world in which the cloud is further; the picker lets the player choose or
// create another saved game. The saved game's played time, kept under "PlayedTime", is what the
// platform settles conflicting versions by.
//
// A plain single instance. The program binds the engine whose clock dates the saves and whose "Main"
// scene hears "LoadDone" when an operation ends; the platform is GameServices::Get().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cloud/SavedGameData.h"
#include "platform/SavedGameMetadata.h"

namespace ryn {

class Engine;

class SavedGames final {
public:
    static SavedGames& Instance();

    void Bind(Engine& engine);
    // Unbinds `engine` if it is the bound one, dropping the operations still under way on it.
    void Release(const Engine& engine);

    void GPGSync();
    void GPGSave();
    void OpenSavedGameUI();

    void OnSavedGameSelected(SelectUIStatus status, const SavedGameMetadata& metadata);
    void OpenSavedGame(const std::string& name);
    int NeedUpdate(const SavedGameData& record) const;

    // The version text written into every record.
    static std::string GameVersion();

private:
    // One cloud operation from its open to its finish. Each keeps the mode it was started in, and a
    // read carries the played time of the version it opened, so a save started while a sync waits for
    // the platform can neither turn that sync into a write nor change what the sync takes over.
    struct Operation {
        bool saving = false;
        bool counted = false;  // started by GPGSync or GPGSave, so it holds isGPGSProcessing up
    };

    SavedGames() = default;

    void Start(bool saving);
    void OpenSavedGame(const std::string& name, Operation operation);
    void SavedGameOpened(Operation operation, SavedGameStatus status, const SavedGameMetadata& metadata);
    void SavedGameWritten(Operation operation, SavedGameStatus status, const SavedGameMetadata& metadata);
    void SavedGameLoaded(Operation operation, PlayedDuration cloudTotalPlayedTime, SavedGameStatus status,
                         const std::vector<std::uint8_t>& bytes);
    void ProcessCloudData(Operation operation, PlayedDuration cloudTotalPlayedTime,
                          const std::vector<std::uint8_t>& bytes);
    void WriteLocalRecord(Operation operation, const SavedGameMetadata& opened,
                          const std::optional<SavedGameData>& cloud);
    void TakeOver(const SavedGameData& record, PlayedDuration cloudTotalPlayedTime);
    void Finish(Operation operation);
    Engine& BoundEngine() const;

    bool isSaving = false;  // mode of the last operation; an existing saved game chosen in the picker opens in it
    int running_ = 0;       // operations holding isGPGSProcessing up
    Engine* engine_ = nullptr;
};

}  // namespace ryn
