// Whether the machine shows any GPU device at all. Where it shows none (a container, a server, a
// virtual machine without one), OpenGL could only run on the CPU, so the window makes the software
// renderer at once instead of first loading OpenGL to find that out, which costs the very first
// start about 150 ms and leaves it 14 MB of private memory.
#pragma once

#include <filesystem>

namespace ryn {

struct GpuDevices final {
    // Linux: a DRM node (/dev/dri/...), an NVIDIA node (/dev/nvidia...) or WSL's GPU (/dev/dxg) under
    // `deviceFolder`. Other systems are not looked at and always answer true.
    static bool Present(const std::filesystem::path& deviceFolder = "/dev");
};

}  // namespace ryn
