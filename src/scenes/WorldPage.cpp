// Building a world page.
#include "scenes/WorldPage.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "flow/Progression.h"
#include "flow/SelectWorldController.h"
#include "scenes/SelectLayout.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

using namespace SelectLayout;

namespace {

constexpr Color kLockGlyph = Color::FromBytes(150, 150, 150);
constexpr float kLockTextFade = 0.3f;   // the lock label a little quieter than the card's text
constexpr float kLockNameFade = 0.35f;  // a locked world's name paler than an open one's
constexpr Color kCompleteGold = Color::FromBytes(240, 172, 20);
constexpr Color kNewRed = Color::FromBytes(236, 72, 72);

// Each world's name in a colour of its own, following the levels' hue ramp from red to magenta, deep
// enough to read on the white and the dark card.
constexpr std::array kWorldColors{Color::FromBytes(236, 88, 78),  Color::FromBytes(228, 154, 20),
                                  Color::FromBytes(64, 170, 92),  Color::FromBytes(28, 160, 186),
                                  Color::FromBytes(72, 112, 232), Color::FromBytes(190, 82, 204)};

// Worlds count from 1 and the array from 0. Clamping comes before the subtraction and the cast, so
// a number out of range takes the nearest end colour instead of wrapping to a huge index: 1 gives
// entry 0, 6 gives entry 5, and both 0 and 9 stay inside the array.
Color WorldColor(int world) {
    return kWorldColors[static_cast<std::size_t>(std::clamp(world, 1, static_cast<int>(kWorldColors.size())) - 1)];
}

void Marks(Engine& engine, GameObject& page, const ThemePalette& theme, int world) {
    UiBuilder::TextObject(engine, "Counts", page, {.position = kCountsPosition, .size = {700, 120}}, Sign{""},
                          {.fontSize = 84, .color = theme.panelText, .bold = true});
    UiBuilder::TextObject(engine, "Complete", page, {.position = kCompletePosition, .size = {700, 100}},
                          Words{"WorldComplete"}, {.fontSize = 60, .color = kCompleteGold, .bold = true});
    UiBuilder::TextObject(engine, "NewLevels", page, {.position = kNewLevelsPosition, .size = {700, 90}},
                          Words{"NewLevels"}, {.fontSize = 54, .color = kNewRed, .bold = true});
    GameObject& name = UiBuilder::TextObject(engine, "WorldName", page,
                                             {.position = kWorldNamePosition, .size = kWorldNameSize}, Sign{""},
                                             {.fontSize = 150, .color = WorldColor(world), .bold = true});
    name.GetComponent<Text>()->SetLocalizationKey("WorldHeading", {std::to_string(world)});
}

// The lock covers the card in the card's own colour, so fading it out uncovers the world.
void Lock(Engine& engine, GameObject& page, const ThemePalette& theme, int world) {
    GameObject& lock =
        UiBuilder::ImageObject(engine, "Lock", page, {.size = kCardSize},
                               {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 56});
    GameObject& shackle = UiBuilder::ImageObject(engine, "LockShackle", lock,
                                                 {.position = kLockShacklePosition, .size = {150, 170}},
                                                 {.shape = ShapeKind::Ring, .color = kLockGlyph});
    shackle.GetComponent<Image>()->ringThickness = 26;
    UiBuilder::ImageObject(engine, "LockBody", lock, {.position = kLockBodyPosition, .size = {220, 170}},
                           {.shape = ShapeKind::RoundedRect, .color = kLockGlyph, .cornerRadius = 28});
    GameObject& label = UiBuilder::TextObject(
        engine, "LockLabel", lock, {.position = kLockLabelPosition, .size = {700, 200}}, Sign{""},
        {.fontSize = 56, .color = Lerp(theme.panelText, theme.panel, kLockTextFade), .bold = true});
    label.GetComponent<Text>()->SetLocalizationKey(
        "WorldLocked", {std::to_string(Progression::kUnlockAfter), std::to_string(world - 1)});
    // A locked card still says which world waits behind it, and how far the way there is.
    GameObject& name = UiBuilder::TextObject(
        engine, "LockName", lock, {.position = kWorldNamePosition, .size = kWorldNameSize}, Sign{""},
        {.fontSize = 130, .color = Lerp(WorldColor(world), theme.panel, kLockNameFade), .bold = true});
    name.GetComponent<Text>()->SetLocalizationKey("WorldHeading", {std::to_string(world)});
    UiBuilder::TextObject(engine, "LockProgress", lock, {.position = kLockProgressPosition, .size = {700, 100}},
                          Sign{""}, {.fontSize = 64, .color = kLockGlyph, .bold = true});
}

}  // namespace

GameObject& WorldPage::Build(Engine& engine, GameObject& row, const ThemePalette& theme, int world,
                             SelectWorldController& controller) {
    GameObject& page = UiBuilder::ImageObject(engine, std::to_string(world), row, {.size = kPageSize},
                                              {.color = Color{0, 0, 0, 0}, .catchesTouches = true});
    UiBuilder::ImageObject(engine, "Card", page, {.size = kCardSize},
                           {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 56});
    Marks(engine, page, theme, world);
    Lock(engine, page, theme, world);
    // The sound depends on the lock, so the controller plays it.
    UiBuilder::AddButton(page, [&controller, &page] { controller.SelectWorld(page); });
    return page;
}

}  // namespace ryn
