// Mapping through POSIX: the descriptor is closed at once, the mapping keeps the file's pages.
#include "engine/sdl/MappedFile.h"

#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ryn {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& file, std::size_t maxBytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Starting as MAP_FAILED gives a rejected file and a failed mmap the same exit, reached only
    // after the descriptor is closed.
    void* start = MAP_FAILED;
    // The size must be above zero because mmap refuses an empty length, and testing that first
    // keeps the cast to size_t from seeing a negative value.
    const bool fits = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
                      static_cast<std::size_t>(info.st_size) <= maxBytes;
    if (fits) start = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (start == MAP_FAILED) return std::nullopt;
    return MappedFile(start, static_cast<std::size_t>(info.st_size));
}

// The source is left null and empty, so its destructor unmaps nothing and the pages are released
// once.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : start_(std::exchange(other.start_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Assigning to itself would otherwise unmap the pages and then keep their address.
    if (this != &other) {
        if (start_) ::munmap(start_, size_);
        start_ = std::exchange(other.start_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

MappedFile::~MappedFile() {
    if (start_) ::munmap(start_, size_);
}

}  // namespace ryn
