// Building the instruction texts and the guide.
#include "scenes/InstructionTexts.h"

#include <string>

#include "engine/Engine.h"
#include "flow/Instruction.h"
#include "scenes/PlayLayout.h"
#include "scenes/UiBuilder.h"

namespace ryn {

using namespace PlayLayout;
using UiBuilder::BottomCenter;
using UiBuilder::TopCenter;

namespace {

// Creates the instruction lines and the guide's arrows and labels under one root that fills the
// canvas, and stores references to them in the Instruction component on that root. Everything
// starts with alpha zero, so nothing shows until a colour is changed later. The guide comes from a
// table with one row per control it points at, and a single loop turns each row into an arrow and
// a label.
constexpr Color kHidden{0.5f, 0.5f, 0.5f, 0};
// Between the level title and the highest nodes; one line, drawn smaller when a language needs it.
constexpr Vec2 kTextPosition{0, -352};
constexpr Vec2 kTextSize{1040, 60};
constexpr float kTextFont = 42;
constexpr float kGuideArrowY = -420;  // under the top bar (the tall-screen place is Instruction's)
// Offsets from the top are negative downwards, so the label at -490 lies below its arrow at -420.
// The bottom pair counts upwards from the bottom edge, so there the label at 400 lies above the
// arrow at 330.
constexpr float kGuideMenuY = -490;
constexpr float kGuideBottomArrowY = 330;  // over the hint and solution buttons
constexpr float kGuideBottomMenuY = 400;
constexpr Vec2 kGuideArrowSize{44, 38};
constexpr Vec2 kMenuSize{236, 60};  // side by side over neighbouring buttons

// The English fallback of Instruction1 to Instruction9; the tables hold every language.
constexpr const char* kEnglish[Instruction::kTexts] = {
    "Draw every line in a single stroke.",
    "A double line must be crossed twice.",
    "An arrow line goes one way only.",
    "Orange lines are free: cross them as often as you like.",
    "Reach a warp node to jump to its twin.",
    "The green arrow turns around each time you reach its tail.",
    "The magenta node swaps its ○ and × lines at each visit.",
    "Each purple-node visit counts down; at 0 its line opens.",
    "At the silver node, touch a blue node to make a warp.",
};

// The arrow and its label share anchor and x and differ only in height. The key names the label
// object, is its string-table key and, with "Arrow" added, names the arrow.
struct GuideMark {
    const char* key;
    const char* english;
    Vec2 anchor;
    float x;
    float arrowY;
    float menuY;
    float arrowTurn;  // degrees; the triangle points up unturned
};

// With a spacing of 240, the hint and solution marks land at x = -360 and -120, just far enough
// apart for labels 236 wide.
constexpr GuideMark kGuide[] = {
    {"GuideMenu", "Menu", TopCenter, kPausePosition.x, kGuideArrowY, kGuideMenuY, 0},
    {"GuideCoins", "Star coins", TopCenter, kStarCoinPosition.x, kGuideArrowY, kGuideMenuY, 0},
    {"GuideHint", "Hint: 1 \u2605", BottomCenter, -1.5f * kButtonSpacing, kGuideBottomArrowY, kGuideBottomMenuY, 180},
    {"GuideSolution", "Solution: 3 \u2605", BottomCenter, -0.5f * kButtonSpacing, kGuideBottomArrowY,
     kGuideBottomMenuY, 180},
};

}  // namespace

Instruction& InstructionTexts::Build(Engine& engine, GameObject& canvas) {
    GameObject& root = UiBuilder::Filling(engine, "Instructions", canvas);
    Instruction& instruction = root.AddComponent<Instruction>();
    for (int i = 0; i < Instruction::kTexts; ++i) {
        // Keys count from 1 while the array counts from 0: i = 0 gives "Instruction1".
        const std::string key = "Instruction" + std::to_string(i + 1);
        // The texts share one position and size, so they lie on top of each other and only one can
        // be readable at a time.
        instruction.Instructions[static_cast<std::size_t>(i)] = &UiBuilder::TextObject(
            engine, key, root, {.anchor = TopCenter, .position = kTextPosition, .size = kTextSize}, kEnglish[i],
            {.fontSize = kTextFont, .color = kHidden, .bold = true, .key = key});
    }
    for (const GuideMark& mark : kGuide) {
        GameObject& arrow = UiBuilder::ImageObject(engine, std::string(mark.key) + "Arrow", root,
                                                   {.anchor = mark.anchor, .position = {mark.x, mark.arrowY},
                                                    .size = kGuideArrowSize},
                                                   {.shape = ShapeKind::Triangle, .color = kHidden});
        arrow.GetTransform().SetLocalRotation(mark.arrowTurn);
        // Arrow and label are pushed in the same pass so that equal indices belong together; index
        // 2 is GuideHint in both lists.
        instruction.Arrows.push_back(&arrow);
        instruction.Menus.push_back(&UiBuilder::TextObject(
            engine, mark.key, root, {.anchor = mark.anchor, .position = {mark.x, mark.menuY}, .size = kMenuSize},
            mark.english, {.fontSize = 36, .color = kHidden, .bold = true, .key = mark.key}));
    }
    return instruction;
}

}  // namespace ryn
