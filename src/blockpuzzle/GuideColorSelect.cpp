// Painting a guide swatch.
#include "blockpuzzle/GuideColorSelect.h"

#include <charconv>

#include "blockpuzzle/BlockColor.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace ryn {

namespace {
// Colours one swatch a single time, after a short wait, choosing the colour from the object's
// name; without an Image it does nothing.
constexpr double kAfterLoad = 0.2;
}

void GuideColorSelect::Start() { StartSequence(Paint()); }

Sequence GuideColorSelect::Paint() {
    co_await WaitSeconds(kAfterLoad);
    Image* image = GetComponent<Image>();
    if (image == nullptr) co_return;
    const std::string& name = GetGameObject().Name();
    if (name == kEmptyCellName) {
        image->color = RoleColor(Map::STEP0);
        co_return;
    }
    int k = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), k);
    // The whole name must be a number: "1" passes, while "1a" and "3" leave the colour unchanged.
    if (error == std::errc() && end == name.data() + name.size() && k >= 0 && k <= 2) {
        image->color = StepColor(static_cast<Block>(k));
    }
}

}  // namespace ryn
