// The cloud save: one saved game, "savedgamedata", on the game-services platform carries the world
// progress, the coins and a few flags (SavedGameData), so they survive a reinstall or a new device.
// Every operation, sync or save, reads the cloud record, merges it with the local one by rules that
// lose nothing (CloudMerge), stores the merge locally and writes it back when the cloud lacks any of
// it; a save always writes. A save never writes a record it has not merged: when the cloud cannot be
// read, the save waits for the next operation; a cloud record that cannot be decoded is first set
// aside under a name of its own. The picker lets the player choose or create another saved game. The
// saved game's played time, kept under "PlayedTime", is what the platform settles conflicting versions by.
//
// Each operation has kAnswerSeconds to finish; one the platform leaves unanswered then ends, and an
// answer that comes after that does nothing.
//
// The program's run owns one, made on the run's engine (whose clock dates the saves) and game
// services, and hands it to the game in its Services. A sync or save returns the operation's number
// (a write tried again after a conflict keeps it); whoever waits on one (the main menu, behind its
// overlay) listens to OperationEnded while it lives and hears the number of each operation that
// ends. Answers that come after the cloud save has gone do nothing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <memory>

#include "cloud/SavedGameData.h"
#include "engine/Signal.h"
#include "platform/SavedGameMetadata.h"

namespace ryn {

class Engine;
class GameServices;

class SavedGames final {
public:
    static constexpr double kAnswerSeconds = 15.0;

    using OperationId = std::uint64_t;

    SavedGames(Engine& engine, GameServices& games);
    // Drops the operations still under way: their answers find it gone.
    ~SavedGames();
    SavedGames(const SavedGames&) = delete;
    SavedGames& operator=(const SavedGames&) = delete;

    // Invoked with its number when a cloud operation has ended, reached the cloud or not (one that
    // ends for want of an answer in time is not told).
    SignalOf<OperationId>& OperationEnded() { return operationEnded_; }

    OperationId GPGSync();
    OperationId GPGSave();
    void OpenSavedGameUI();

    void OnSavedGameSelected(SelectUIStatus status, const SavedGameMetadata& metadata);
    void OpenSavedGame(const std::string& name);

    // Operations under way, after ending those whose answer is overdue (isGPGSProcessing follows).
    bool Processing();
    // The syncs and saves under way, by number, after ending those whose answer is overdue.
    std::vector<OperationId> UnderWay();
    // A write that could not reach the cloud: the next operation writes even if nothing else changed.
    bool SavePending() const { return savePending_; }

    // The version text written into every record.
    static std::string GameVersion();

private:
    // One cloud operation from its open to its finish. Each keeps the mode it was started in, so a
    // save started while a sync waits for the platform cannot turn that sync into a write.
    struct Operation {
        std::uint64_t id = 0;    // this try's, which its answers carry
        OperationId number = 0;  // the one its start returned: the first try's id
        std::string name;
        bool saving = false;
        bool counted = false;  // started by GPGSync or GPGSave, so it holds isGPGSProcessing up
        int tries = 1;         // a write that lost a conflict is merged and tried once more
    };

    OperationId Start(bool saving);
    OperationId Open(Operation operation);
    void Opened(const Operation& operation, SavedGameStatus status, const SavedGameMetadata& metadata);
    void Loaded(const Operation& operation, const SavedGameMetadata& opened, SavedGameStatus status,
                const std::vector<std::uint8_t>& bytes);
    void SetAside(const Operation& operation, const SavedGameMetadata& opened, std::vector<std::uint8_t> damaged);
    void WriteAside(const Operation& operation, const SavedGameMetadata& opened, const SavedGameMetadata& copy,
                    std::vector<std::uint8_t> damaged);
    void NotSetAside(const Operation& operation);
    void MergeAndWrite(const Operation& operation, const SavedGameMetadata& opened,
                       const std::optional<SavedGameData>& cloud);
    void Write(const Operation& operation, const SavedGameMetadata& opened, const SavedGameData& record);
    void Written(const Operation& operation, SavedGameStatus status);
    void Finish(const Operation& operation, bool reachedCloud);
    // False, with a log line, for an answer to an operation that has already ended.
    bool Live(const Operation& operation);
    void EndOverdue();
    void UpdateProcessing();
    // `answer` as a callback that does nothing once this cloud save has gone.
    template <class Answer>
    auto WhileAlive(Answer answer) {
        return [alive = std::weak_ptr<int>(alive_), answer = std::move(answer)](auto&&... result) mutable {
            if (alive.lock()) answer(std::forward<decltype(result)>(result)...);
        };
    }

    bool isSaving = false;  // mode of the last operation; an existing saved game chosen in the picker opens in it
    bool savePending_ = false;
    std::uint64_t nextId_ = 1;
    struct Running {
        double startedAt = 0;  // the engine's unscaled time
        bool counted = false;
        OperationId number = 0;
    };
    std::map<std::uint64_t, Running> running_;
    Engine& engine_;
    GameServices& games_;
    SignalOf<OperationId> operationEnded_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ryn
