// Choosing and showing the instruction of a level.
#include "flow/Instruction.h"

#include <optional>

#include "cloud/SavedGameData.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "flow/InstructionTable.h"
#include "state/DailyPlay.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// Reveals the instruction text that fits the level by turning it gray when the scene starts. A
// daily level brings its text number in DailyPlay; other levels ask InstructionTable with the
// stored progress. World 1 level 1 outside daily play also gets the guide.
void Gray(const ObjectRef& part) {
    if (Graphic* graphic = part ? part->GetComponent<Graphic>() : nullptr) graphic->color = Instruction::kGray;
}

void MoveToY(const ObjectRef& part, float y) {
    if (RectTransform* rect = part ? part->GetRectTransform() : nullptr) rect->anchoredPosition.y = y;
}

}  // namespace

void Instruction::Start() {
    if (!DailyPlay::Active && RynData::World == 1 && RynData::Level == 1) ShowGuide();
    const std::optional<int> text = DailyPlay::Active
                                        ? DailyPlay::Instruction
                                        : InstructionTable::For(RynData::World, RynData::Level, LocalWorldProgress());
    // Text numbers start at 1 and the array at 0, so text 2 is element 1; a number outside the
    // range shows nothing.
    if (text && *text >= 1 && *text <= kTexts) Gray(Instructions[static_cast<std::size_t>(*text - 1)]);
}

void Instruction::ShowGuide() {
    for (const ObjectRef& arrow : Arrows) Gray(arrow);
    for (const ObjectRef& menu : Menus) Gray(menu);
    const Engine& engine = GetEngine();
    // Divided as doubles: 2400 by 1080 gives 2.22, tall, and 1920 by 1080 gives 1.78, not tall.
    const bool tall = engine.ScreenWidth() > 0 &&
                      static_cast<double>(engine.ScreenHeight()) / engine.ScreenWidth() >= 2.0;
    if (!tall || SecurePlayerPrefs::GetInt(RynData::dataAds, 1) != 1) return;
    for (std::size_t i = 0; i < 2; ++i) {
        if (i < Arrows.size()) MoveToY(Arrows[i], kTallArrowY);
        if (i < Menus.size()) MoveToY(Menus[i], kTallMenuY);
    }
}

}  // namespace ryn
