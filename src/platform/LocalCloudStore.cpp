// File layout and parsing of the local cloud folder.
#include "platform/LocalCloudStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Log.h"
#include "engine/RegularFile.h"
#include "engine/AtomicFile.h"

namespace ryn {

namespace {

constexpr std::string_view kSavedGameSuffix = ".savedgame";
constexpr const char* kScoresFile = "leaderboards.json";
constexpr const char* kProgressFile = "achievements.json";
// A saved game of this game is well under a kilobyte; the cap only keeps a stray file from costing memory.
constexpr std::size_t kMaxFileBytes = 4u << 20;
constexpr std::size_t kMaxNameLength = 100;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// A refused name may hold anything, line breaks included: quoted and escaped as JSON text.
std::string QuotedName(const std::string& name) {
    return nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string SavedGameFile(const std::string& name) { return name + std::string(kSavedGameSuffix); }

std::string Serialise(const StoredSavedGame& game) {
    const nlohmann::json header = {
        {"description", game.metadata.description},
        {"playedTimeTicks", game.metadata.totalPlayedTime.count()},
        {"modifiedMs", game.metadata.lastModifiedMs},
        {"revision", game.metadata.revision},
        {"size", game.data.size()},
    };
    std::string text = header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    text.append(game.data.begin(), game.data.end());
    return text;
}

std::optional<StoredSavedGame> Parse(const std::string& name, const std::string& text) {
    const auto lineEnd = text.find('\n');
    if (lineEnd == std::string::npos) return std::nullopt;
    const nlohmann::json header = nlohmann::json::parse(text.substr(0, lineEnd), nullptr, false);
    if (!header.is_object()) return std::nullopt;
    try {
        StoredSavedGame game;
        game.metadata.fileName = name;
        game.metadata.description = header.at("description").get<std::string>();
        game.metadata.totalPlayedTime = PlayedDuration(header.at("playedTimeTicks").get<std::int64_t>());
        game.metadata.lastModifiedMs = header.at("modifiedMs").get<std::int64_t>();
        game.metadata.revision = header.at("revision").get<std::uint64_t>();
        const auto size = header.at("size").get<std::size_t>();
        if (text.size() - lineEnd - 1 != size) return std::nullopt;
        game.data.assign(text.begin() + static_cast<std::ptrdiff_t>(lineEnd + 1), text.end());
        return game;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// {"id": {"value": v, "modifiedMs": t}}; anything else in the file is dropped on the next write.
template <class Entry, class Value>
std::map<std::string, Entry> ParseTable(const std::optional<std::string>& text) {
    std::map<std::string, Entry> table;
    if (!text) return table;
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) return table;
    for (const auto& [id, item] : doc.items()) {
        if (!item.is_object() || !item.contains("value") || !item["value"].is_number()) continue;
        Entry entry;
        if constexpr (std::is_same_v<Entry, ScoreEntry>) entry.score = item["value"].template get<Value>();
        else entry.percent = item["value"].template get<Value>();
        entry.modifiedMs = item.value("modifiedMs", std::int64_t{0});
        table.emplace(id, entry);
    }
    return table;
}

template <class Entry>
std::string SerialiseTable(const std::map<std::string, Entry>& table) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [id, entry] : table) {
        if constexpr (std::is_same_v<Entry, ScoreEntry>) doc[id] = {{"value", entry.score}, {"modifiedMs", entry.modifiedMs}};
        else doc[id] = {{"value", entry.percent}, {"modifiedMs", entry.modifiedMs}};
    }
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

LocalCloudStore::LocalCloudStore(std::filesystem::path folder, const Log& log) : folder_(std::move(folder)), log_(log) {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) log_.Warning("cloud folder " + folder_.string() + " cannot be created: " + ec.message());
    RemoveStrayTempFiles(folder_);
}

bool LocalCloudStore::IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && std::all_of(name.begin(), name.end(), IsNameCharacter);
}

bool LocalCloudStore::Admits(const std::string& name, const char* operation) const {
    if (IsValidName(name)) return true;
    log_.Warning(std::string("cloud saved game not ") + operation + ": the name " + QuotedName(name) +
                 " is not 1 to 100 ASCII letters, digits, '-' or '_'");
    return false;
}

LocalCloudStore::LoadStatus LocalCloudStore::LoadSavedGame(const std::string& name, StoredSavedGame& out) {
    if (!Admits(name, "read")) return LoadStatus::BadName;
    bool unreadable = false;
    const auto text = ReadFile(SavedGameFile(name), unreadable);
    if (unreadable) return LoadStatus::Unreadable;
    if (!text) return LoadStatus::Missing;
    auto game = Parse(name, *text);
    if (!game) {
        log_.Warning("cloud saved game '" + name + "' is damaged; set aside, a new one is written next");
        SetAside(SavedGameFile(name));
        return LoadStatus::Missing;
    }
    out = std::move(*game);
    return LoadStatus::Found;
}

bool LocalCloudStore::WriteSavedGame(const StoredSavedGame& game) {
    if (!Admits(game.metadata.fileName, "written")) return false;
    return WriteFile(SavedGameFile(game.metadata.fileName), Serialise(game));
}

bool LocalCloudStore::DeleteSavedGame(const std::string& name) {
    if (!Admits(name, "deleted")) return false;
    if (folder_.empty()) return memory_.erase(SavedGameFile(name)) > 0;
    std::error_code ec;
    const bool removed = std::filesystem::remove(folder_ / SavedGameFile(name), ec);
    if (ec) log_.Warning("cloud saved game '" + name + "' cannot be deleted: " + ec.message());
    return removed;
}

std::vector<SavedGameMetadata> LocalCloudStore::ListSavedGames() {
    std::vector<SavedGameMetadata> list;
    for (const std::string& file : FileNames()) {
        if (!file.ends_with(kSavedGameSuffix)) continue;
        const std::string name = file.substr(0, file.size() - kSavedGameSuffix.size());
        StoredSavedGame game;
        // Files whose names the store would never write are not its saved games: skipped unlogged.
        if (IsValidName(name) && LoadSavedGame(name, game) == LoadStatus::Found) list.push_back(game.metadata);
    }
    std::sort(list.begin(), list.end(), [](const SavedGameMetadata& a, const SavedGameMetadata& b) {
        return a.lastModifiedMs != b.lastModifiedMs ? a.lastModifiedMs > b.lastModifiedMs : a.fileName > b.fileName;
    });
    return list;
}

bool LocalCloudStore::RecordScore(const std::string& leaderboardId, std::int64_t score, std::int64_t nowMs) {
    auto table = Scores();
    auto [it, inserted] = table.try_emplace(leaderboardId, ScoreEntry{score, nowMs});
    if (!inserted) {
        if (it->second.score >= score) return true;
        it->second = {score, nowMs};
    }
    return WriteFile(kScoresFile, SerialiseTable(table));
}

bool LocalCloudStore::RecordProgress(const std::string& achievementId, double percent, std::int64_t nowMs) {
    percent = std::clamp(percent, 0.0, 100.0);
    auto table = Progress();
    auto [it, inserted] = table.try_emplace(achievementId, ProgressEntry{percent, nowMs});
    if (!inserted) {
        if (it->second.percent >= percent) return true;
        it->second = {percent, nowMs};
    }
    return WriteFile(kProgressFile, SerialiseTable(table));
}

std::map<std::string, ScoreEntry> LocalCloudStore::Scores() {
    bool unreadable = false;
    return ParseTable<ScoreEntry, std::int64_t>(ReadFile(kScoresFile, unreadable));
}

std::map<std::string, ProgressEntry> LocalCloudStore::Progress() {
    bool unreadable = false;
    return ParseTable<ProgressEntry, double>(ReadFile(kProgressFile, unreadable));
}

std::optional<std::string> LocalCloudStore::ReadFile(const std::string& fileName, bool& unreadable) {
    unreadable = false;
    if (folder_.empty()) {
        const auto it = memory_.find(fileName);
        return it == memory_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    RegularFileText file = ReadRegularFile(folder_ / fileName, kMaxFileBytes);
    if (file.Read()) return std::move(file.text);
    if (file.status != RegularFileText::Status::Missing) {
        log_.Warning("cloud file " + fileName + " unreadable: " + file.reason);
        unreadable = true;
    }
    return std::nullopt;
}

bool LocalCloudStore::WriteFile(const std::string& fileName, const std::string& bytes) {
    if (folder_.empty()) {
        memory_[fileName] = bytes;
        return true;
    }
    std::string error;
    if (ReplaceFileAtomically(folder_ / fileName, bytes, error)) return true;
    log_.Warning("cloud file not written: " + error);
    return false;
}

void LocalCloudStore::SetAside(const std::string& fileName) {
    if (folder_.empty()) {
        memory_.erase(fileName);
        return;
    }
    for (int n = 1;; ++n) {
        const auto aside = folder_ / (fileName + ".corrupt-" + std::to_string(n));
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(folder_ / fileName, aside, ec);
        return;
    }
}

std::vector<std::string> LocalCloudStore::FileNames() {
    std::vector<std::string> names;
    if (folder_.empty()) {
        for (const auto& [name, bytes] : memory_) names.push_back(name);
        return names;
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

}  // namespace ryn
