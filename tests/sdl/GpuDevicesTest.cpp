// Telling a machine with a GPU device from one without, on a made-up device folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/sdl/GpuDevices.h"

namespace ryn {
namespace {

namespace fs = std::filesystem;

TEST(GpuDevicesTest, AnyGpuNodeCountsAndAnEmptyDriFolderDoesNot) {
    struct Case {
        const char* name;
        const char* folder;  // made under the device folder; null: none
        const char* node;    // a file made under the device folder; null: none
        bool present;
    };
    const Case cases[] = {
        {"no GPU node", nullptr, "null", false},
        {"an empty dri folder", "dri", nullptr, false},
        {"a render node", "dri", "dri/renderD128", true},
        {"an NVIDIA node", nullptr, "nvidia0", true},
        {"WSL's GPU", nullptr, "dxg", true},
    };
    for (const Case& c : cases) {
        const fs::path dev = fs::temp_directory_path() / ("ryn-gpu-devices-" + std::to_string(::getpid()));
        fs::remove_all(dev);
        fs::create_directories(dev);
        if (c.folder) fs::create_directories(dev / c.folder);
        if (c.node) std::ofstream(dev / c.node) << "";
        EXPECT_EQ(GpuDevices::Present(dev), c.present) << c.name;
        fs::remove_all(dev);
    }
}

TEST(GpuDevicesTest, AFolderThatCannotBeReadLetsOpenGlBeTried) {
    EXPECT_TRUE(GpuDevices::Present("/no/such/device/folder"));
}

}  // namespace
}  // namespace ryn
