// The program's arguments, cut at NUL bytes, as main() hands them to the parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    for (const std::string_view part : ryn::fuzz::SplitAtNul(ryn::fuzz::TextOf(data, size), 64)) args.emplace_back(part);
    std::string error;
    ryn::CommandLine::Parse(args, error);
    return 0;
}
