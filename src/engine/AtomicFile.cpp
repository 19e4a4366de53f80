// Temp files are named "<target>.tmp-XXXXXX" (mkostemp), so two writers never share one and a
// leftover can never block the next write.
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <vector>

namespace ryn {

namespace {

// Shared by the writer, which builds temp names with it, and the cleanup, which finds leftovers by
// it.
constexpr std::string_view kTempMarker = ".tmp-";

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than asked, so each pass resumes after those already written;
        // an interrupted call is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Syncing the folder makes the rename itself last through a crash. A failure is ignored, since the
// new file is already in place. A bare file name has an empty parent path, hence ".".
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    error.clear();
    const std::string name = file.filename().string();
    // The temp file sits beside its target because a rename cannot cross file systems.
    std::string pattern = (file.parent_path() / (name + std::string(kTempMarker) + "XXXXXX")).string();
    // mkostemp writes the chosen name over the X's, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a temp file for " + name + ": " + ErrnoText();
        return false;
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Build the text before close, which may overwrite errno. Close still runs after a failed
    // write, but its own error is reported only if the write succeeded.
    if (!written) error = "cannot write " + name + ": " + ErrnoText();
    if (::close(fd) != 0 && written) error = "cannot close the temp file of " + name + ": " + ErrnoText();
    std::error_code ec;
    if (!error.empty()) {
        std::filesystem::remove(temp.data(), ec);
        return false;
    }
    std::filesystem::rename(temp.data(), file, ec);
    if (ec) {
        error = "cannot replace " + name + ": " + ec.message();
        // This call reuses ec, so the rename's message has to be taken first.
        std::filesystem::remove(temp.data(), ec);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

void RemoveStrayTempFiles(const std::filesystem::path& folder) {
    // A young temp file may belong to another game writing to the same folder right now.
    const auto cutoff = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code timeError;
        const auto written = entry.last_write_time(timeError);
        // A file whose time cannot be read is kept, as its age is unknown.
        if (!timeError && written < cutoff && entry.path().filename().string().find(kTempMarker) != std::string::npos) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

}  // namespace ryn
