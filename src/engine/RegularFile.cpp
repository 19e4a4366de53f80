// Opening without blocking, then checking what was opened (not what the path named a moment before),
// so a file swapped for a FIFO between a check and the open cannot stall the read.
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ryn {

namespace {

using Status = RegularFileText::Status;

RegularFileText Refused(Status status, std::string reason) { return {status, {}, std::move(reason)}; }

RegularFileText TooLarge(std::size_t maxBytes) {
    return Refused(Status::TooLarge, "is larger than " + std::to_string(maxBytes) + " bytes");
}

class Descriptor final {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string RegularFileText::Problem() const {
    if (status == Status::Missing) return "is missing";
    if (status == Status::Unreadable) return "cannot be read: " + reason;
    return reason;
}

RegularFileText ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) return Refused(Status::Missing, "does not exist");
        return Refused(Status::Unreadable, std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return Refused(Status::Unreadable, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Refused(Status::NotRegular, "is not a regular file");
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return TooLarge(maxBytes);
    // Straight into the text, sized from the file: no other buffer keeps a copy of the bytes (the
    // configuration's secrets come this way). The one byte over lets the end show without a regrowth.
    RegularFileText result{Status::Read, {}, {}};
    std::string& text = result.text;
    text.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == text.size()) {
            // The file grew while it was read; the cap holds all the same.
            if (size > maxBytes) return TooLarge(maxBytes);
            text.resize(std::min(2 * size, maxBytes + 1));
        }
        const ssize_t n = ::read(fd.Get(), text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Refused(Status::Unreadable, std::strerror(errno));
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    text.resize(size);
    return result;
}

}  // namespace ryn
