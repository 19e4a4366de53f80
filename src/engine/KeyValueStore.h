// The engine's preference store: text entries by name, kept in memory and written to one file in the
// user data folder atomically (temp file, flush, rename) within a second of a change, on focus loss and
// on exit. A file that is not a JSON object is set aside and the store starts empty; in an object, an
// entry that is not text is skipped (logged) and written back as it was, until the game sets or deletes
// that name. A file that cannot be read at all (no permission, not a regular file) is left alone and the
// store keeps its entries in memory only.
// One store writes a file at a time: a second store on the same file (another running game on the
// same data folder) reads it but keeps its own changes in memory.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace ryn {

class Log;

class KeyValueStore final {
public:
    // An empty path keeps the store in memory only (tests, or a data folder that cannot be written).
    explicit KeyValueStore(std::filesystem::path file = {}, Log* log = nullptr);
    ~KeyValueStore();  // flushes

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::optional<std::string> Get(const std::string& key) const;
    void Set(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes pending changes now. Returns false (and logs) when the file could not be written;
    // the entries stay in memory either way.
    bool Flush();
    // Called every frame with the real time in seconds; flushes once a change is a second old.
    void Tick(double realTimeSeconds);

    bool Dirty() const { return dirty_; }
    // True when this store never writes its file: it could not read it, or another store holds it.
    bool MemoryOnly() const { return memoryOnly_; }
    // True when the reason is another store holding the file: another running game on the same folder.
    bool HeldElsewhere() const { return heldElsewhere_; }
    const std::filesystem::path& File() const { return file_; }
    // Where the store's warnings go (may be none); the layers over the store report there too.
    Log* GetLog() const { return log_; }
    // The text entries; skipped ones are not among them.
    const std::map<std::string, std::string>& Entries() const { return entries_; }

private:
    bool TakeLock();
    void RemoveStrayTemps() const;
    void LoadFromFile();
    void KeepInMemory(const std::string& why);
    void SetAside();
    void MarkChanged();
    bool WriteFile(std::string& error) const;

    std::filesystem::path file_;
    Log* log_;
    std::map<std::string, std::string> entries_;
    // Entries of the file that are not text, by name, as JSON: never read, but not the store's to drop.
    std::map<std::string, std::string> skipped_;
    bool dirty_ = false;
    double firstChangeTime_ = -1;
    double now_ = 0;
    bool writeFailing_ = false;
    bool memoryOnly_ = false;
    bool heldElsewhere_ = false;
    int lockFd_ = -1;  // held for the store's life; the kernel drops it if the game dies
};

}  // namespace ryn
