// Writing a 540 x 960 board frame as PNG: the last step of a screenshot run, by strip count (1 is
// deflate on one core).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/FileAssetSource.h"
#include "engine/Log.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/PngImageData.h"

namespace ryn {
namespace {

// Builds one picture of 20 equal circles and times only its compression to PNG data. The renderer
// draws the frame once before timing starts, and the loop then hands the same finished pixels to
// DeflatePngRows with the strip count from the benchmark argument. The row description points into
// the renderer's surface, so the renderer has to outlive the loop.
DrawList Board() {
    DrawList frame;
    frame.background = Color::FromBytes(245, 246, 242);
    for (int i = 0; i < 20; ++i) {
        DrawItem item;
        item.shape.kind = ShapeKind::Circle;
        // Five columns by four rows, 1.1 apart: i = 7 is column 2, row 1, so the centre is (0,
        // -1.9).
        item.shape.center = {-2.2f + 1.1f * static_cast<float>(i % 5), -3 + 1.1f * static_cast<float>(i / 5)};
        item.shape.size = {0.6f, 0.6f};
        item.shape.color = Color::FromBytes(50, 110, 230);
        frame.items.push_back(item);
    }
    return frame;
}

void BM_PngImageData(benchmark::State& state) {
    Log log([](LogLevel, std::string_view) {});
    const FileAssetSource assets(RYN_ASSET_DIR);
    OffscreenRenderer renderer(540, 960, log, assets);
    renderer.Present(Board());
    const SDL_Surface& image = *renderer.Image();
    const PngRows rows{.first = static_cast<const std::uint8_t*>(image.pixels),
                       .count = image.h,
                       .bytes = static_cast<std::size_t>(image.w) * 4,
                       .pitch = image.pitch,
                       .swapRedBlue = true};
    for (auto _ : state) benchmark::DoNotOptimize(DeflatePngRows(rows, static_cast<int>(state.range(0))));
}
// Wall time is measured, because the CPU time of the calling thread would leave out work done on
// other threads.
BENCHMARK(BM_PngImageData)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ryn
