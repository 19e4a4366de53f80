// The preference file as the store loads it at start, then a change written back. A JSON object is
// never set aside: every entry that is not text, and that the game did not set, is in the file written.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "engine/KeyValueStore.h"

namespace {

// Puts the input bytes on disk as a preference file, lets a store load, change and flush it, then
// compares the result with the input. The comparison parses both texts itself, without the store,
// so a loss in the store's own reading or writing shows up as a trap. Last, the written file is
// loaded once more by a fresh store.
nlohmann::json ParsedFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return nlohmann::json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), nullptr, false);
}

// Text entries are passed over because the run appends "!" to them, and setName because the run
// overwrites it whatever its type. For {"a":1,"b":"x","written":5} only "a" is compared.
void CheckSkippedEntriesKept(std::string_view original, const std::filesystem::path& file, const std::string& setName) {
    const nlohmann::json before = nlohmann::json::parse(original, nullptr, false);
    // Input that is no JSON object has no entries to keep; parsing with exceptions off returns a
    // discarded value for malformed text.
    if (before.is_discarded() || !before.is_object()) return;
    const nlohmann::json after = ParsedFile(file);
    if (!after.is_object()) __builtin_trap();
    for (const auto& [name, value] : before.items()) {
        if (value.is_string() || name == setName) continue;
        const auto kept = after.find(name);
        if (kept == after.end() || *kept != value) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id in the name keeps fuzzing processes running side by side out of each other's
    // files.
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("ryn-fuzz-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    const std::filesystem::path file = folder / "preferences.json";
    std::filesystem::remove_all(file);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string setName = "written";
    {
        // The inner scope destroys this store before the file is checked and loaded again.
        ryn::KeyValueStore store(file);
        for (const auto& [name, value] : store.Entries()) store.Set(name, value + "!");
        store.Set(setName, "yes");
        store.Flush();
    }
    CheckSkippedEntriesKept(ryn::fuzz::TextOf(data, size), file, setName);
    ryn::KeyValueStore reread(file);
    // Whatever else was left beside the preference file is removed, so files do not pile up from
    // one input to the next.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path() != file) std::filesystem::remove_all(entry.path());
    }
    return 0;
}
