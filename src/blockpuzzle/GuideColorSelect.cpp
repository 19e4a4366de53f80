// Painting a guide swatch.
#include "blockpuzzle/GuideColorSelect.h"

#include "blockpuzzle/BlockColor.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace ryn {

namespace {
// Start hands the work to a sequence, which waits and then colours the object's own image once;
// without an image it ends with nothing painted.
constexpr double kAfterLoad = 0.2;
}

void GuideColorSelect::Start() { StartSequence(Paint()); }

Sequence GuideColorSelect::Paint() {
    co_await WaitSeconds(kAfterLoad);
    Image* image = GetComponent<Image>();
    if (image == nullptr) co_return;
    image->color = step ? StepColor(*step) : RoleColor(Map::STEP0);
}

}  // namespace ryn
