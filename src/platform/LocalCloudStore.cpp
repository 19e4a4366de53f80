// File layout and parsing of the local cloud folder.
#include "platform/LocalCloudStore.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace ryn {

namespace {

// Keeps saved games, best scores and achievement progress as named blocks of bytes, either in a
// folder or, when the folder path is empty, in the memory_ map. ReadFile and WriteFile hide which
// of the two is in use, and the helpers in the unnamed namespace convert between bytes and
// structures. A saved game is checked against its own header on each load, while the two tables
// are read whole, changed and written back whole. Bad content is logged and then set aside or left
// out, so one damaged file or entry does not stop the rest from loading.
constexpr std::string_view kSavedGameSuffix = ".savedgame";
constexpr const char* kScoresFile = "leaderboards.json";
constexpr const char* kProgressFile = "achievements.json";
// A saved game of this game is well under a kilobyte; the cap only keeps a stray file from costing memory.
constexpr std::size_t kMaxFileBytes = 4u << 20;
// The refusal text in Admits spells this limit out as 100, so the two must change together.
constexpr std::size_t kMaxNameLength = 100;

// The ranges are written out because std::isalnum follows the C locale and could let other letters
// into a file name.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// A refused name may hold anything, line breaks included: quoted and escaped as JSON text.
std::string QuotedName(const std::string& name) {
    // A name of a, line break, b is logged as "a\nb" on one line. Bytes that are not UTF-8 are
    // replaced, since dump would otherwise throw on them.
    return nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A valid name has no '.', so the suffix keeps saved games apart from the two table files,
// whatever the name is.
std::string SavedGameFile(const std::string& name) { return name + std::string(kSavedGameSuffix); }

// Parse reads this back and compares "size" with the bytes after the header line, which is how a
// truncated or extended file is noticed.
std::string Serialise(const StoredSavedGame& game) {
    const nlohmann::json header = {
        {"description", game.metadata.description},
        {"playedTimeTicks", game.metadata.totalPlayedTime.count()},
        {"modifiedMs", game.metadata.lastModifiedMs},
        {"revision", game.metadata.revision},
        {"size", game.data.size()},
    };
    // Indent -1 puts the header on one line, and a line break inside the description is escaped.
    // The first raw '\n' in the file therefore ends the header, even when the data holds more of
    // them.
    std::string text = header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    text.append(game.data.begin(), game.data.end());
    return text;
}

// The whole number in `field` when it is one that fits T; nothing for another type or an
// out-of-range value (a fraction or 1e300 would not convert safely).
template <class T>
std::optional<T> WholeNumber(const nlohmann::json& object, const char* field) {
    const auto it = object.find(field);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    // The JSON parser stores non-negative whole numbers as unsigned and negative ones as signed,
    // so each kind needs its own range check.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        // For a signed 64-bit T, 9223372036854775808 is one above the maximum and is refused here;
        // the cast would otherwise turn it negative.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(value);
    }
    const auto value = it->get<std::int64_t>();
    // A revision of -1 stops here instead of wrapping to the largest unsigned value. The signed
    // type used in this file is std::int64_t, which holds whatever was read above.
    if (value < 0 && std::is_unsigned_v<T>) return std::nullopt;
    return static_cast<T>(value);
}

// The description as shown in the picker, cut to its bound between characters, and said so.
std::string BoundedDescription(const std::string& name, const std::string& description, const Log& log) {
    if (description.size() <= kMaxDescriptionBytes) return description;
    log.Warning("cloud saved game '" + name + "': description longer than " + std::to_string(kMaxDescriptionBytes) +
                " bytes; cut");
    // In UTF-8, a byte of the form 10xxxxxx continues a character. If the bound were 5 and a
    // two-byte character sat at bytes 4 and 5, byte 5 is a continuation, so end steps back to 4
    // and the whole character is dropped. The index is in range because the text is longer than
    // the bound.
    std::size_t end = kMaxDescriptionBytes;
    while (end > 0 && (static_cast<unsigned char>(description[end]) & 0xC0) == 0x80) --end;
    return description.substr(0, end);
}

// The saved game in `text`, or nothing with `problem` naming what is wrong.
std::optional<StoredSavedGame> Parse(const std::string& name, const std::string& text, const Log& log,
                                     std::string& problem) {
    // Without a line break an empty string is parsed, which gives a discarded value rather than an
    // exception; the check below rejects both cases together.
    const auto lineEnd = text.find('\n');
    const nlohmann::json header =
        nlohmann::json::parse(text.substr(0, lineEnd == std::string::npos ? 0 : lineEnd), nullptr, false);
    if (lineEnd == std::string::npos || !header.is_object()) {
        problem = "its first line is not a JSON object";
        return std::nullopt;
    }
    const auto description = header.find("description");
    const auto ticks = WholeNumber<std::int64_t>(header, "playedTimeTicks");
    const auto modified = WholeNumber<std::int64_t>(header, "modifiedMs");
    const auto revision = WholeNumber<std::uint64_t>(header, "revision");
    const auto size = WholeNumber<std::size_t>(header, "size");
    // The chain reports the first wrong field. With the line break at index 80 and 5 data bytes,
    // the text is 86 bytes long and 86 - 80 - 1 = 5 must equal "size".
    if (description == header.end() || !description->is_string())
        problem = "\"description\" is not text";
    else if (!ticks)
        problem = "\"playedTimeTicks\" is not a whole number";
    else if (!modified)
        problem = "\"modifiedMs\" is not a whole number";
    else if (!revision)
        problem = "\"revision\" is not a whole number of 0 or more";
    else if (!size || *size != text.size() - lineEnd - 1)
        problem = "\"size\" is not the size of its data";
    // An empty problem stands for success, so the caller has to pass in an empty string.
    if (!problem.empty()) return std::nullopt;
    StoredSavedGame game;
    // The name comes from the file name, not the header, so a file renamed by hand loads under its
    // new name.
    game.metadata.fileName = name;
    game.metadata.description = BoundedDescription(name, description->get<std::string>(), log);
    game.metadata.totalPlayedTime = PlayedDuration(*ticks);
    game.metadata.lastModifiedMs = *modified;
    game.metadata.revision = *revision;
    // With no data the range starts at the end of the text, and the result is an empty vector.
    game.data.assign(text.begin() + static_cast<std::ptrdiff_t>(lineEnd + 1), text.end());
    return game;
}

// One entry of a score or progress table, or nothing with `problem` naming the field that is wrong.
// A modified time of another type reads as 0: the score or progress it dates is still worth keeping.
template <class Entry, class Value>
std::optional<Entry> ReadEntry(const nlohmann::json& item, std::string& problem) {
    if (!item.is_object()) {
        problem = "not an object";
        return std::nullopt;
    }
    std::optional<Value> value;
    if constexpr (std::is_floating_point_v<Value>) {
        // A percent may be written as 50 or 50.5, as is_number accepts both.
        if (const auto it = item.find("value"); it != item.end() && it->is_number()) value = it->template get<Value>();
    } else {
        // A score must be a whole number in the JSON itself: 12 is taken, 12.0 is not.
        value = WholeNumber<Value>(item, "value");
    }
    if (!value) {
        problem = std::is_floating_point_v<Value> ? "\"value\" is not a number" : "\"value\" is not a whole number";
        return std::nullopt;
    }
    const auto modified = WholeNumber<std::int64_t>(item, "modifiedMs");
    // Here problem is set although an entry is still returned, so callers must judge by the result
    // and not by problem. A missing time also reads as 0, but without a complaint.
    if (!modified && item.contains("modifiedMs")) problem = "\"modifiedMs\" is not a whole number; read as 0";
    Entry entry;
    if constexpr (std::is_same_v<Entry, ScoreEntry>)
        entry.score = *value;
    else
        entry.percent = *value;
    entry.modifiedMs = modified.value_or(0);
    return entry;
}

// {"id": {"value": v, "modifiedMs": t}}; an entry left out is dropped on the next write.
template <class Entry, class Value>
std::map<std::string, Entry> ParseTable(const std::optional<std::string>& text, const char* fileName, const Log& log) {
    // Given {"a": {"value": 5}, "b": {"value": "x"}}, the score table gets a with time 0 and no
    // warning, while b is logged and left out.
    std::map<std::string, Entry> table;
    if (!text) return table;
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        log.Warning(std::string("cloud file ") + fileName + " is not a JSON object; read as empty");
        return table;
    }
    for (const auto& [id, item] : doc.items()) {
        std::string problem;
        const std::optional<Entry> entry = ReadEntry<Entry, Value>(item, problem);
        if (!problem.empty()) {
            log.Warning(std::string("cloud file ") + fileName + ": entry \"" + id + "\": " + problem +
                        (entry ? "" : "; left out"));
        }
        if (entry) table.emplace(id, *entry);
    }
    return table;
}

// The member names must match the ones ReadEntry looks up, for both kinds of table.
template <class Entry>
std::string SerialiseTable(const std::map<std::string, Entry>& table) {
    // A default-constructed value would be written as null for an empty table, and ParseTable
    // accepts only an object.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [id, entry] : table) {
        if constexpr (std::is_same_v<Entry, ScoreEntry>)
            doc[id] = {{"value", entry.score}, {"modifiedMs", entry.modifiedMs}};
        else
            doc[id] = {{"value", entry.percent}, {"modifiedMs", entry.modifiedMs}};
    }
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

LocalCloudStore::LocalCloudStore(std::filesystem::path folder, const Log& log) : folder_(std::move(folder)), log_(log) {
    // In memory mode the disk is not touched at all.
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // A failure here does not switch to memory mode; later reads and writes still go to the folder
    // and report their own errors.
    if (ec) log_.Warning("cloud folder " + folder_.string() + " cannot be created: " + ec.message());
    RemoveStrayTempFiles(folder_);
}

bool LocalCloudStore::IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && std::all_of(name.begin(), name.end(), IsNameCharacter);
}

// The operation is a past participle that completes the sentence "cloud saved game not ...", as in
// "read" or "written".
bool LocalCloudStore::Admits(const std::string& name, const char* operation) const {
    if (IsValidName(name)) return true;
    log_.Warning(std::string("cloud saved game not ") + operation + ": the name " + QuotedName(name) +
                 " is not 1 to 100 ASCII letters, digits, '-' or '_'");
    return false;
}

// The out parameter is assigned only for Found; with any other status it keeps what the caller had
// in it.
LocalCloudStore::LoadStatus LocalCloudStore::LoadSavedGame(const std::string& name, StoredSavedGame& out) {
    if (!Admits(name, "read")) return LoadStatus::BadName;
    bool unreadable = false;
    const auto text = ReadFile(SavedGameFile(name), unreadable);
    // ReadFile returns nothing both for a missing and for an unreadable file, so the flag must be
    // checked first. Taking an unreadable file for Missing would let a commit treat it as a new
    // game.
    if (unreadable) return LoadStatus::Unreadable;
    if (!text) return LoadStatus::Missing;
    std::string problem;
    auto game = Parse(name, *text, log_, problem);
    if (!game) {
        log_.Warning("cloud saved game '" + name + "' is damaged (" + problem +
                     "); set aside, a new one is written next");
        // Moving the file away keeps the next write under this name from replacing the damaged
        // bytes.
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

// The result is true only if something was removed; a game that does not exist gives false without
// a log line.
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
    // FileNames returns a list of its own, so a damaged game may be set aside by LoadSavedGame
    // while this loop runs.
    for (const std::string& file : FileNames()) {
        if (!file.ends_with(kSavedGameSuffix)) continue;
        // "save1.savedgame" has 15 characters and the suffix 10, which leaves "save1". A file set
        // aside ends in ".corrupt-1" and has already been skipped.
        const std::string name = file.substr(0, file.size() - kSavedGameSuffix.size());
        StoredSavedGame game;
        // Files whose names the store would never write are not its saved games: skipped unlogged.
        if (IsValidName(name) && LoadSavedGame(name, game) == LoadStatus::Found) list.push_back(game.metadata);
    }
    // Equal times fall back to the name in descending order, save2 before save1, because directory
    // order is unspecified and the list should not depend on it.
    std::sort(list.begin(), list.end(), [](const SavedGameMetadata& a, const SavedGameMetadata& b) {
        return a.lastModifiedMs != b.lastModifiedMs ? a.lastModifiedMs > b.lastModifiedMs : a.fileName > b.fileName;
    });
    return list;
}

// True means that a score at least this good is on record, not that a write took place. With 500
// stored, a report of 400 or 500 returns true and leaves the file and its earlier time alone.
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
    // Clamping comes before the comparison, so a report of 120 counts as 100 and later ones no
    // longer cause writes.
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
    return ParseTable<ScoreEntry, std::int64_t>(ReadFile(kScoresFile, unreadable), kScoresFile, log_);
}

std::map<std::string, ProgressEntry> LocalCloudStore::Progress() {
    bool unreadable = false;
    return ParseTable<ProgressEntry, double>(ReadFile(kProgressFile, unreadable), kProgressFile, log_);
}

// The flag separates the two empty results: false for a file that is not there, true for one that
// exists but could not be read.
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
    // Takes the first free number, so earlier damaged copies are kept: with .corrupt-1 and
    // .corrupt-2 present the file becomes .corrupt-3.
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
    // If the folder cannot be opened, the error code form yields an end iterator, and the list
    // stays empty instead of an exception being thrown.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

}  // namespace ryn
