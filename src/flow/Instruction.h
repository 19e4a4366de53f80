// The instruction texts of the play scene: all of them are in the scene, fully transparent; when the
// scene starts, the one for this world and level (the first level that brings a mechanic), or the
// one the day's level shows, turns gray.
// The very first level also shows the guide's arrows and labels pointing at the top bar's menus,
// lower on very tall screens that show a banner.
#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "flow/InstructionTable.h"

namespace ryn {

class Instruction final : public Component {
public:
    static constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
    static constexpr float kTallArrowY = -470;
    static constexpr float kTallMenuY = -550;
    static constexpr int kTexts = InstructionTable::kTexts;

    std::vector<ObjectRef> Arrows;               // images; the first two are moved on tall screens
    std::vector<ObjectRef> Menus;                // texts; the first two are moved on tall screens
    std::array<ObjectRef, kTexts> Instructions;  // the texts "Instruction1" on

    void Start() override;

private:
    void ShowGuide();
};

}  // namespace ryn
