// The preference store's file handling: a JSON object of text entries, read once at start and
// replaced atomically (temp file in the same folder, fsync, rename) so a crash mid-write leaves
// either the old file or the new one.
#include "engine/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace ryn {

namespace {

constexpr double kFlushDelaySeconds = 1.0;

std::filesystem::path TempPathFor(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    return temp;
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

std::string ErrnoText() { return std::strerror(errno); }

// Writes the whole text to `path` and forces it to the disk before returning.
bool WriteDurably(const std::filesystem::path& path, const std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + path.filename().string() + ": " + ErrnoText();
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot write " + path.filename().string() + ": " + ErrnoText();
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = "cannot sync " + path.filename().string() + ": " + ErrnoText();
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "cannot close " + path.filename().string() + ": " + ErrnoText();
        return false;
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not an error worth reporting.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<std::map<std::string, std::string>> ParseEntries(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    std::map<std::string, std::string> entries;
    for (const auto& [name, value] : doc.items()) {
        if (!value.is_string()) return std::nullopt;
        entries.emplace(name, value.get<std::string>());
    }
    return entries;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, Log* log) : file_(std::move(file)), log_(log) {
    if (!file_.empty()) LoadFromFile();
}

KeyValueStore::~KeyValueStore() {
    if (dirty_) Flush();
}

std::optional<std::string> KeyValueStore::Get(const std::string& key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void KeyValueStore::Set(const std::string& key, const std::string& value) {
    const auto [it, inserted] = entries_.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) return;
        it->second = value;
    }
    MarkChanged();
}

bool KeyValueStore::HasKey(const std::string& key) const { return entries_.contains(key); }

void KeyValueStore::DeleteKey(const std::string& key) {
    if (entries_.erase(key) > 0) MarkChanged();
}

void KeyValueStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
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
    const nlohmann::json doc(entries_);
    // Entries are meant to be UTF-8; a stray invalid byte is replaced rather than losing the whole file.
    const std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    const std::filesystem::path folder = file_.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);

    const std::filesystem::path temp = TempPathFor(file_);
    if (!WriteDurably(temp, text, error)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        error = "cannot replace " + file_.filename().string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    SyncFolder(folder);
    return true;
}

void KeyValueStore::LoadFromFile() {
    std::error_code ec;
    // A temp file left by an interrupted write is never the store's content: the rename did not happen.
    std::filesystem::remove(TempPathFor(file_), ec);
    if (!std::filesystem::exists(file_, ec)) return;

    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    const auto entries = in ? ParseEntries(text.str()) : std::nullopt;
    if (entries) {
        entries_ = *entries;
        return;
    }
    SetAside();
}

void KeyValueStore::SetAside() {
    const std::filesystem::path aside = AsidePathFor(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (!log_) return;
    if (ec) {
        log_->Warning("preference file " + file_.filename().string() + " is unreadable and could not be set aside (" +
                      ec.message() + "); starting with empty preferences");
    } else {
        log_->Warning("preference file " + file_.filename().string() + " is unreadable; kept as " +
                      aside.filename().string() + ", starting with empty preferences");
    }
}

}  // namespace ryn
