// Opening without blocking, then checking what was opened (not what the path named a moment before),
// so a file swapped for a FIFO between a check and the open cannot stall the read.
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ryn {

namespace {

using Status = RegularFileText::Status;

RegularFileText Refused(Status status, std::string reason) { return {status, {}, std::move(reason)}; }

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
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        return Refused(Status::TooLarge, "is larger than " + std::to_string(maxBytes) + " bytes");
    }
    RegularFileText result{Status::Read, {}, {}};
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Refused(Status::Unreadable, std::strerror(errno));
        if (n == 0) return result;
        // The file may grow while it is read; the cap holds all the same.
        if (result.text.size() + static_cast<std::size_t>(n) > maxBytes) {
            return Refused(Status::TooLarge, "is larger than " + std::to_string(maxBytes) + " bytes");
        }
        result.text.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace ryn
