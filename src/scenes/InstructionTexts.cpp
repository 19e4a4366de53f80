// Building the instruction texts and the guide.
#include "scenes/InstructionTexts.h"

#include <string>

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "flow/Instruction.h"
#include "scenes/PlayLayout.h"

namespace ryn {

using UiBuilder::Words;

using namespace PlayLayout;
using UiBuilder::BottomCenter;
using UiBuilder::TopCenter;

namespace {

constexpr Color kHidden{0.5f, 0.5f, 0.5f, 0};
// Between the level title and the highest nodes, room for two lines: a long instruction wraps at its
// full size rather than shrinking, and a short one stays one line where it always was.
constexpr Vec2 kTextPosition{0, -352};
constexpr Vec2 kTextSize{1040, 104};
constexpr float kTextFont = 42;
constexpr float kGuideArrowY = -420;  // under the top bar (the tall-screen place is Instruction's)
constexpr float kGuideMenuY = -490;
constexpr float kGuideBottomArrowY = 330;  // over the hint and solution buttons
constexpr float kGuideBottomMenuY = 400;
constexpr Vec2 kGuideArrowSize{44, 38};
constexpr Vec2 kMenuSize{236, 60};  // side by side over neighbouring buttons
constexpr float kGuideFont = 36;
// The size at which the longer of the two prices fits its box, so the pair reads as one row.
constexpr float kGuidePriceFont = 32;

struct GuideMark {
    const char* key;
    Vec2 anchor;
    float x;
    float arrowY;
    float menuY;
    float arrowTurn;  // degrees; the triangle points up unturned
    float font;
};

constexpr GuideMark kGuide[] = {
    {"GuideMenu", TopCenter, kPausePosition.x, kGuideArrowY, kGuideMenuY, 0, kGuideFont},
    {"GuideCoins", TopCenter, kStarCoinPosition.x, kGuideArrowY, kGuideMenuY, 0, kGuideFont},
    {"GuideHint", BottomCenter, -1.5f * kButtonSpacing, kGuideBottomArrowY, kGuideBottomMenuY, 180, kGuidePriceFont},
    {"GuideSolution", BottomCenter, -0.5f * kButtonSpacing, kGuideBottomArrowY, kGuideBottomMenuY, 180,
     kGuidePriceFont},
};

}  // namespace

Instruction& InstructionTexts::Build(Engine& engine, GameObject& canvas) {
    GameObject& root = UiBuilder::Filling(engine, "Instructions", canvas);
    Instruction& instruction = root.AddComponent<Instruction>();
    for (int i = 0; i < Instruction::kTexts; ++i) {
        const std::string key = "Instruction" + std::to_string(i + 1);
        instruction.Instructions[static_cast<std::size_t>(i)] = &UiBuilder::TextObject(
            engine, key, root, {.anchor = TopCenter, .position = kTextPosition, .size = kTextSize}, Words{key},
            {.fontSize = kTextFont, .color = kHidden, .bold = true});
    }
    for (const GuideMark& mark : kGuide) {
        GameObject& arrow =
            UiBuilder::ImageObject(engine, std::string(mark.key) + "Arrow", root,
                                   {.anchor = mark.anchor, .position = {mark.x, mark.arrowY}, .size = kGuideArrowSize},
                                   {.shape = ShapeKind::Triangle, .color = kHidden});
        arrow.GetTransform().SetLocalRotation(mark.arrowTurn);
        instruction.Arrows.push_back(&arrow);
        instruction.Menus.push_back(&UiBuilder::TextObject(
            engine, mark.key, root, {.anchor = mark.anchor, .position = {mark.x, mark.menuY}, .size = kMenuSize},
            Words{mark.key}, {.fontSize = mark.font, .color = kHidden, .bold = true}));
    }
    return instruction;
}

}  // namespace ryn
