// The preference file as the store loads it at start, then a change written back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "engine/KeyValueStore.h"

// Writes the input as a preference file, loads a store from it, lengthens its values, flushes, and
// loads the outcome into a second store before clearing up the folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        // The process id keeps runs side by side out of each other's folder.
        auto path = std::filesystem::temp_directory_path() / ("ryn-fuzz-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    const std::filesystem::path file = folder / "preferences.json";
    std::filesystem::remove_all(file);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        ryn::KeyValueStore store(file);
        for (const auto& [name, value] : store.Entries()) store.Set(name, value + "!");
        store.Set("written", "yes");
        store.Flush();
    }
    ryn::KeyValueStore reread(file);
    // Whatever else the run left beside the preference file is removed, so nothing piles up from
    // input to input.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path() != file) std::filesystem::remove_all(entry.path());
    }
    return 0;
}
