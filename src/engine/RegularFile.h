// Reads a whole file only when it is a regular file of bounded size: a FIFO, a device or a runaway
// file in place of a preference, configuration or asset file must neither hang the game nor exhaust it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace ryn {

struct RegularFileText final {
    enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string text;    // the content, when read
    std::string reason;  // why it was not read, for a log line
    bool Read() const { return status == Status::Read; }
    // Why it was not read, as the words after "the file": "is missing", "is not a regular file",
    // "is larger than N bytes", "cannot be read: <the system's reason>".
    std::string Problem() const;
};

RegularFileText ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace ryn
