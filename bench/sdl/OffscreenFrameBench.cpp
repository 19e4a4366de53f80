// Software rendering of a full 1080 x 1920 board-like frame: 30 circles, 80 lines and 20 texts.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/FileAssetSource.h"
#include "engine/Log.h"
#include "engine/sdl/OffscreenRenderer.h"

namespace ryn {
namespace {

DrawList BoardFrame() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-2.6f, 2.6f), y(-4.5f, 4.5f), hue(0.2f, 1.0f);
    DrawList frame;
    frame.background = Color::FromBytes(24, 26, 34);
    for (int i = 0; i < 80; ++i) {
        DrawItem item;
        item.kind = DrawItem::Kind::Line;
        const Color c{hue(random), hue(random), hue(random), 1};
        item.line = {{x(random), y(random)},
                     {x(random), y(random)},
                     c,
                     c,
                     0.12f,
                     0.12f,
                     i % 4 == 0 ? LineMaterial::Dotted : LineMaterial::Solid};
        frame.items.push_back(item);
    }
    for (int i = 0; i < 30; ++i) {
        DrawItem item;
        item.shape.kind = ShapeKind::Circle;
        item.shape.center = {x(random), y(random)};
        item.shape.size = {0.5f, 0.5f};
        item.shape.color = {hue(random), hue(random), hue(random), 1};
        frame.items.push_back(item);
    }
    for (int i = 0; i < 20; ++i) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text.text = i % 2 ? "Level " + std::to_string(i) : "레벨 " + std::to_string(i);
        item.text.center = {x(random), y(random)};
        item.text.boxSize = {3, 0.5f};
        item.text.fontSize = 0.3f;
        frame.items.push_back(item);
    }
    return frame;
}

void BM_BoardFrame(benchmark::State& state) {
    Log log([](LogLevel, std::string_view) {});
    const FileAssetSource assets(RYN_ASSET_DIR);
    OffscreenRenderer renderer(1080, 1920, log, assets);
    const DrawList frame = BoardFrame();
    renderer.Present(frame);
    for (auto _ : state) renderer.Present(frame);
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMillisecond);

// Worst case for the caches: every circle changes size every frame, as in a scale tween.
void BM_BoardFrameWithScalingCircles(benchmark::State& state) {
    Log log([](LogLevel, std::string_view) {});
    const FileAssetSource assets(RYN_ASSET_DIR);
    OffscreenRenderer renderer(1080, 1920, log, assets);
    DrawList frame = BoardFrame();
    float scale = 1;
    for (auto _ : state) {
        scale = scale > 1.5f ? 1 : scale + 0.01f;
        for (DrawItem& item : frame.items)
            if (item.kind == DrawItem::Kind::Shape) item.shape.size = {0.5f * scale, 0.5f * scale};
        renderer.Present(frame);
    }
}
BENCHMARK(BM_BoardFrameWithScalingCircles)->Unit(benchmark::kMillisecond);

// Worst case for the text caches: every text changes every frame (counters), so each is rasterised
// again; with argument 1 a third of them are too wide for their box and are fitted (measured, shrunk,
// rasterised at the size that fits).
void BM_BoardFrameWithChangingTexts(benchmark::State& state) {
    const bool overflowing = state.range(0) == 1;
    Log log([](LogLevel, std::string_view) {});
    const FileAssetSource assets(RYN_ASSET_DIR);
    OffscreenRenderer renderer(1080, 1920, log, assets);
    DrawList frame = BoardFrame();
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        int i = 0;
        for (DrawItem& item : frame.items) {
            if (item.kind != DrawItem::Kind::Text) continue;
            const bool spills = overflowing && i % 3 == 0;
            item.text.text = (spills ? "자동 다시 하기 모드 " : "Level ") + std::to_string(tick * 31 + i);
            item.text.boxSize = {spills ? 1.2f : 3.0f, 0.5f};
            ++i;
        }
        renderer.Present(frame);
    }
}
BENCHMARK(BM_BoardFrameWithChangingTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ryn
