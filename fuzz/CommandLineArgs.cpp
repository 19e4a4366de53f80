// The program's arguments, cut at NUL bytes, as main() hands them to the parser. Whatever it accepts
// must make a run that ends and a picture that fits: times and sizes within the stated bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    for (const std::string_view part : ryn::fuzz::SplitAtNul(ryn::fuzz::TextOf(data, size), 64))
        args.emplace_back(part);
    std::string error;
    const auto line = ryn::CommandLine::Parse(args, error);
    if (!line) return 0;
    using ryn::CommandLine;
    for (const double seconds : {line->screenshotAfter, line->settleAfterTouches}) {
        if (!(seconds >= 0 && seconds <= CommandLine::kMaxSeconds)) __builtin_trap();
    }
    for (const int pixels : {line->width, line->height}) {
        if (pixels < CommandLine::kMinPixels || pixels > CommandLine::kMaxPixels) __builtin_trap();
    }
    return 0;
}
