// What the cloud folder and a saved game can hand back: the input is, cut at NUL bytes, the saved
// game's data bytes, a played-time text, a ".savedgame" file, the leaderboard and achievement
// tables as the local game services keep them, and a saved-game name asked for. Files are read as
// they come; writing is the store's own, fixed format, so only the name varies what is written.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "FuzzInput.h"
#include "cloud/PlayedTime.h"
#include "cloud/SavedGameData.h"
#include "engine/Log.h"
#include "platform/LocalCloudStore.h"

namespace {

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ReadRecord(std::string_view bytes) {
    const auto record = ryn::SavedGameData::FromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (!record) return;
    // What was read is written back and must read the same.
    if (ryn::SavedGameData::FromJson(record->ToJson()) != record) __builtin_trap();
}

void ReadFolder(const std::vector<std::string_view>& parts) {
    static const ryn::Log quiet([](ryn::LogLevel, std::string_view) {});
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                                ("ryn-fuzz-cloud-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (parts.size() > 2) Write(folder / "save.savedgame", parts[2]);
    if (parts.size() > 3) Write(folder / "leaderboards.json", parts[3]);
    if (parts.size() > 4) Write(folder / "achievements.json", parts[4]);
    ryn::LocalCloudStore store(folder, quiet);
    ryn::StoredSavedGame game;
    store.LoadSavedGame("save", game);
    for (const ryn::SavedGameMetadata& listed : store.ListSavedGames()) {
        if (listed.description.size() > ryn::kMaxDescriptionBytes) __builtin_trap();
    }
    store.Scores();
    store.Progress();
}

bool Listed(ryn::LocalCloudStore& store, const std::string& name) {
    const auto list = store.ListSavedGames();
    return std::any_of(list.begin(), list.end(), [&](const ryn::SavedGameMetadata& m) { return m.fileName == name; });
}

// A saved game the store wrote is its own: listed, still there after the next start's sweep of
// stray temp files (run here on files aged past its grace time), and gone once deleted.
void WriteNamed(const std::string& name) {
    static const ryn::Log quiet([](ryn::LogLevel, std::string_view) {});
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                                ("ryn-fuzz-cloud-named-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ryn::StoredSavedGame game;
    game.metadata.fileName = name;
    if (!ryn::LocalCloudStore(folder, quiet).WriteSavedGame(game)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::last_write_time(entry.path(), entry.last_write_time() - std::chrono::minutes(2));
    }
    ryn::LocalCloudStore restarted(folder, quiet);
    if (!Listed(restarted, name) || !restarted.DeleteSavedGame(name) || Listed(restarted, name)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = ryn::fuzz::SplitAtNul(ryn::fuzz::TextOf(data, size), 6);
    ReadRecord(parts[0]);
    if (parts.size() > 1) {
        const ryn::PlayedDuration played = ryn::PlayedTime::Parse(parts[1]);
        if (ryn::PlayedTime::Parse(ryn::PlayedTime::Format(played)) != played) __builtin_trap();
    }
    ReadFolder(parts);
    if (parts.size() > 5) WriteNamed(std::string(parts[5]));
    return 0;
}
