// A file mapped read-only into memory. Its pages come from the system's file cache as they are first
// touched and are shared with every other reader: a font opened at many sizes reads from one mapping
// with no system call per read and no private copy of the file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

namespace ryn {

class MappedFile final {
public:
    // The whole of a regular, non-empty file of at most `maxBytes`; none when it cannot be mapped.
    static std::optional<MappedFile> Open(const std::filesystem::path& file, std::size_t maxBytes);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::byte> Bytes() const { return {static_cast<const std::byte*>(start_), size_}; }

private:
    MappedFile(void* start, std::size_t size) : start_(start), size_(size) {}

    void* start_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace ryn
