// Looking for GPU device nodes.
#include "engine/sdl/GpuDevices.h"

#include <string>
#include <system_error>

namespace ryn {

#if defined(__linux__)
bool GpuDevices::Present(const std::filesystem::path& deviceFolder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(deviceFolder / "dri", error) && !fs::is_empty(deviceFolder / "dri", error)) return true;
    if (fs::exists(deviceFolder / "dxg", error)) return true;
    fs::directory_iterator entry(deviceFolder, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        if (entry->path().filename().string().starts_with("nvidia")) return true;
    }
    // A device folder that cannot be read says nothing: let OpenGL be tried.
    return static_cast<bool>(error);
}
#else
bool GpuDevices::Present(const std::filesystem::path&) { return true; }
#endif

}  // namespace ryn
