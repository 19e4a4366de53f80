// The preference store's file handling: a JSON object of text entries, read once at start and
// replaced atomically (temp file in the same folder, fsync, rename) so a crash mid-write leaves
// either the old file or the new one.
#include "engine/KeyValueStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace ryn {

namespace {

constexpr double kFlushDelaySeconds = 1.0;
// Far above any real store (a few kilobytes); a larger file is not ours to load.
constexpr std::size_t kMaxFileBytes = 8u << 20;

// Every temp file of the store begins with this: ReplaceFileAtomically's "<name>.tmp-XXXXXX", and
// any other "<name>.tmp..." a crashed write may have left.
std::string TempPrefixFor(const std::filesystem::path& file) { return file.filename().string() + ".tmp"; }

std::filesystem::path LockPathFor(const std::filesystem::path& file) {
    std::filesystem::path lock = file;
    lock += ".lock";
    return lock;
}

// The first "<name>.corrupt-<n>" that does not exist yet, so older damaged files are never overwritten.
std::filesystem::path AsidePathFor(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(aside, ec)) return aside;
    }
}

struct FileEntries {
    std::map<std::string, std::string> text;
    std::map<std::string, std::string> skipped;  // as JSON
};

// Nothing when the text is not a JSON object at all; one odd entry does not cost the others.
std::optional<FileEntries> ParseEntries(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    FileEntries entries;
    for (const auto& [name, value] : doc.items()) {
        if (value.is_string()) {
            entries.text.emplace(name, value.get<std::string>());
        } else {
            entries.skipped.emplace(name, value.dump());
        }
    }
    return entries;
}

std::string NamesOf(const std::map<std::string, std::string>& entries) {
    constexpr std::size_t kNamesShown = 5;
    std::string names;
    std::size_t shown = 0;
    for (const auto& entry : entries) {
        if (shown == kNamesShown) return names + " and " + std::to_string(entries.size() - shown) + " more";
        names += (shown++ == 0 ? "" : ", ") + entry.first;
    }
    return names;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, Log* log) : file_(std::move(file)), log_(log) {
    if (file_.empty()) return;
    if (TakeLock()) RemoveStrayTemps();
    LoadFromFile();
}

KeyValueStore::~KeyValueStore() {
    if (dirty_) Flush();
    if (lockFd_ >= 0) ::close(lockFd_);
}

std::optional<std::string> KeyValueStore::Get(const std::string& key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void KeyValueStore::Set(const std::string& key, const std::string& value) {
    skipped_.erase(key);
    const auto [it, inserted] = entries_.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) return;
        it->second = value;
    }
    MarkChanged();
}

bool KeyValueStore::HasKey(const std::string& key) const { return entries_.contains(key); }

void KeyValueStore::DeleteKey(const std::string& key) {
    if (entries_.erase(key) + skipped_.erase(key) > 0) MarkChanged();
}

void KeyValueStore::DeleteAll() {
    if (entries_.empty() && skipped_.empty()) return;
    entries_.clear();
    skipped_.clear();
    MarkChanged();
}

void KeyValueStore::Tick(double realTimeSeconds) {
    now_ = realTimeSeconds;
    if (dirty_ && now_ - firstChangeTime_ >= kFlushDelaySeconds) Flush();
}

bool KeyValueStore::Flush() {
    // Nothing pending means the file already holds the entries; focus changes come often on a phone,
    // and each write costs two syncs.
    if (!dirty_) return true;
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    if (memoryOnly_) {
        dirty_ = false;
        return false;
    }
    std::string error;
    if (!WriteFile(error)) {
        // Keep the changes pending and retry a second later; say so once per run of failures.
        firstChangeTime_ = now_;
        if (!writeFailing_ && log_) log_->Warning("preferences kept in memory only: " + error);
        writeFailing_ = true;
        return false;
    }
    if (writeFailing_ && log_) log_->Info("preferences written to disk again");
    writeFailing_ = false;
    dirty_ = false;
    return true;
}

void KeyValueStore::MarkChanged() {
    if (!dirty_) firstChangeTime_ = now_;
    dirty_ = true;
}

bool KeyValueStore::WriteFile(std::string& error) const {
    nlohmann::json doc(entries_);
    for (const auto& [name, value] : skipped_) doc[name] = nlohmann::json::parse(value);
    // Entries are meant to be UTF-8; a stray invalid byte is replaced rather than losing the whole file.
    const std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    const std::filesystem::path folder = file_.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);

    return ReplaceFileAtomically(file_, text, error);
}

// Advisory, so it guards against another copy of the game, not against other programs. A folder
// where no lock file can be made is left to the write path, which already copes with it.
bool KeyValueStore::TakeLock() {
    std::error_code ec;
    if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), ec);
    const int fd = ::open(LockPathFor(file_).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        heldElsewhere_ = true;
        KeepInMemory("another running game uses " + file_.filename().string());
        return false;
    }
    lockFd_ = fd;
    return true;
}

// Temp files left by an interrupted write are never the store's content: their rename did not happen.
void KeyValueStore::RemoveStrayTemps() const {
    const std::string prefix = TempPrefixFor(file_);
    const std::filesystem::path folder = file_.parent_path().empty() ? "." : file_.parent_path();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().starts_with(prefix) && entry.is_regular_file(ec)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

void KeyValueStore::LoadFromFile() {
    const RegularFileText file = ReadRegularFile(file_, kMaxFileBytes);
    if (file.status == RegularFileText::Status::Missing) return;
    if (!file.Read()) {
        // Not read is not damaged: the player's progress may well be in there.
        KeepInMemory(file_.filename().string() + " cannot be read (" + file.reason + ")");
        return;
    }
    if (auto entries = ParseEntries(file.text)) {
        entries_ = std::move(entries->text);
        skipped_ = std::move(entries->skipped);
        if (!skipped_.empty() && log_) {
            log_->Warning("preference file " + file_.filename().string() + ": entries that are not text skipped (" +
                          NamesOf(skipped_) + "); they stay in the file as they are");
        }
        return;
    }
    SetAside();
}

void KeyValueStore::KeepInMemory(const std::string& why) {
    memoryOnly_ = true;
    if (log_) log_->Warning("preferences kept in memory only this run: " + why + "; the file is left as it is");
}

void KeyValueStore::SetAside() {
    const std::filesystem::path aside = AsidePathFor(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (!log_) return;
    if (ec) {
        log_->Warning("preference file " + file_.filename().string() + " is damaged and could not be set aside (" +
                      ec.message() + "); starting with empty preferences");
    } else {
        log_->Warning("preference file " + file_.filename().string() + " is damaged; kept as " +
                      aside.filename().string() + ", starting with empty preferences");
    }
}

}  // namespace ryn
