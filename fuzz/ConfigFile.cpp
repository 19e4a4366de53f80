// The configuration text as the program reads it at start; a bad one is a ConfigError, nothing worse.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "state/Config.h"
#include "state/ConfigError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const ryn::Config config = ryn::Config::Parse(ryn::fuzz::TextOf(data, size), "fuzz");
        config.Text("/services/AdBannerID");
        config.Text("/a/0/b");
    } catch (const ryn::ConfigError&) {
    }
    return 0;
}
