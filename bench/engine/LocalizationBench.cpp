// Drawing keyed texts: every keyed text looks its key up at every draw (so a language switch shows at
// once); a frame of 300 keyed texts in Korean with English fallback for a third of them.
#include <benchmark/benchmark.h>

#include "engine/DrawList.h"
#include "engine/HeadlessHarness.h"
#include "engine/Localization.h"
#include "engine/Text.h"

namespace ryn {
namespace {

void BM_KeyedTextsDrawList(benchmark::State& state) {
    HeadlessHarness h;
    Engine& engine = h.GetEngine();
    Localization& strings = engine.GetLocalization();
    for (int k = 0; k < 200; ++k) {
        strings.Set("en", "Key" + std::to_string(k), "English text number {0}");
        if (k % 3 != 0) strings.Set("ko", "Key" + std::to_string(k), "한국어 텍스트 {0}번");
    }
    strings.SetLanguage("ko");
    GameObject& canvas = engine.CreateUIObject("Canvas");
    for (int i = 0; i < 300; ++i) {
        Text& text = engine.CreateUIObject("T" + std::to_string(i), &canvas).AddComponent<Text>();
        text.SetLocalizationKey("Key" + std::to_string(i % 200), {std::to_string(i)});
    }
    DrawList list;
    for (auto _ : state) {
        engine.BuildDrawList(list);
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_KeyedTextsDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ryn
