// Building the clear show's pieces.
#include "scenes/ZelClearPanels.h"

#include <cmath>
#include <string>

#include "blockrules/ZelNames.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "scenes/SharedControls.h"
#include "scenes/ZelLayout.h"
#include "settings/AudioManager.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

using namespace ZelLayout;
using UiBuilder::Center;

namespace {

// Builds the clear show's pieces in their starting state and hands back pointers to them. The
// banner, the menu and the reward notice each begin under a CanvasGroup with zero alpha, and the
// menu and the banner's image are also scaled to nothing, so showing them means undoing both.
// Build creates the backdrop first and the reward last, which puts later pieces over earlier ones.
constexpr Color kGold = Color::FromBytes(255, 196, 40);

// Zero alpha alone would leave an unseen panel in the way of touches, so raycasts are switched off
// too. Whoever shows a group with buttons must turn both back on, or the buttons stay dead.
CanvasGroup& HiddenGroup(GameObject& object) {
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    return group;
}

GameObject& Particles(Engine& engine, const char* name, GameObject& canvas, Vec2 position, Color color) {
    GameObject& object =
        UiBuilder::Object(engine, name, canvas, {.anchor = Center, .position = position, .size = {10, 10}});
    ParticleSystem& particles = object.AddComponent<ParticleSystem>();
    particles.burstCount = 36;
    particles.lifetime = 1.4f;
    particles.speed = 2.6f;
    particles.size = 0.14f;
    particles.gravity = 1.5f;
    particles.startColor = color;
    // Ending on the same colour at zero alpha lets the particles fade out instead of vanishing at
    // full strength.
    particles.endColor = WithAlpha(color, 0);
    return object;
}

// The reward notice pops up, overshoots and settles.
AnimationClip GetCoinClip() {
    return {"GetCoin",
            0.6f,
            false,
            [](GameObject& o, float t) {
                // Here t is the fraction of the clip played, from 0 to 1. The scale climbs to 1.25
                // at t = 0.6, then falls back: 0.625 at 0.3, 1.125 at 0.8 and exactly 1 at the
                // end. Both branches give 1.25 at 0.6, so there is no jump; keep that when
                // changing either.
                const float s = t < 0.6f ? 1.25f * t / 0.6f : 1.25f - 0.25f * (t - 0.6f) / 0.4f;
                o.GetTransform().SetLocalScale({s, s, 1});
            },
            {}};
}

GameObject& Banner(Engine& engine, GameObject& canvas, const ThemePalette& theme, GameObject*& image) {
    GameObject& clear = UiBuilder::Filling(engine, "Clear", canvas);
    HiddenGroup(clear);
    // The image goes out through the reference parameter because the return value is the banner.
    // As the banner's child it is also subject to the group's alpha.
    image = &UiBuilder::ImageObject(engine, std::string(ZelNames::kClearImage), clear,
                                    {.size = {kClearImageSize, kClearImageSize}},
                                    {.shape = ShapeKind::Circle, .color = Colors::Clear});
    // Starts at nothing so that it can grow in; raising the group's alpha alone won't show it.
    image->GetTransform().SetLocalScale({0, 0, 1});
    // In the accent colour it reads on the board and, once the last block is home, on the white wash
    // over it, in both themes.
    UiBuilder::TextObject(engine, "ClearText", clear, {.position = {0, 560}, .size = {900, 180}}, Words{"ZelClear"},
                          {.fontSize = 130, .color = theme.accent, .bold = true});
    return clear;
}

GameObject& Menu(Engine& engine, GameObject& canvas, const ThemePalette& theme, const ZelClearActions& actions) {
    // The menu's own face catches touches, so once the group lets raycasts in, a tap between the
    // buttons stops here instead of reaching the board.
    GameObject& menu = UiBuilder::ImageObject(
        engine, "ClearMenu", canvas, {.size = kClearMenuSize},
        {.shape = ShapeKind::RoundedRect, .color = theme.buttonFill, .cornerRadius = 48, .catchesTouches = true});
    HiddenGroup(menu);
    // Besides the alpha, the scale has to be brought back to 1 before the menu can be seen.
    menu.GetTransform().SetLocalScale({0, 0, 1});
    UiBuilder::TextObject(engine, "ClearTitle", menu, {.position = {0, 170}, .size = {740, 140}}, Words{"LevelCleared"},
                          {.fontSize = 76, .color = theme.panelText, .bold = true});
    // Each button's corner radius is half its height, 70 of 140 here and 60 of 120 below, which
    // makes the ends fully round. This one spans y 50 to -90 and the next -130 to -250, leaving a
    // gap of 40.
    UiBuilder::ButtonObject(engine, "Next", menu, {.position = {0, -20}, .size = {520, 140}},
                            {.face = {.shape = ShapeKind::RoundedRect, .color = theme.accent, .cornerRadius = 70},
                             .label = Words{"Next"},
                             .text = {.fontSize = 60, .color = Colors::White, .bold = true},
                             .sound = AudioManager::ButtonSound},
                            actions.next);
    UiBuilder::ButtonObject(engine, "Levels", menu, {.position = {0, -190}, .size = {520, 120}},
                            {.face = {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 60},
                             .label = Words{"Levels"},
                             .text = {.fontSize = 52, .color = theme.buttonGlyph, .bold = true},
                             .sound = AudioManager::ButtonSound},
                            actions.levels);
    return menu;
}

GameObject& RewardNotice(Engine& engine, GameObject& canvas, const ThemePalette& theme) {
    GameObject& reward =
        UiBuilder::ImageObject(engine, "Reward", canvas, {.position = {0, -440}, .size = {420, 150}},
                               {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 75});
    // The GetCoin clip changes only the scale, so the trigger by itself doesn't reveal the notice;
    // the group's alpha must be raised as well.
    HiddenGroup(reward);
    // The star covers x -155 to -65 and the text box starts at -60, so the two sit side by side
    // without overlapping.
    SharedControls::StarCoin(engine, "RewardStar", reward, {.position = {-110, 0}, .size = {90, 90}});
    UiBuilder::TextObject(engine, "RewardText", reward, {.position = {50, 0}, .size = {220, 120}}, Sign{"+5"},
                          {.fontSize = 80, .color = theme.panelText, .bold = true});
    Animator& animator = reward.AddComponent<Animator>();
    animator.AddClip(GetCoinClip());
    // The second argument must match the name given in GetCoinClip. The trigger happens to have
    // the same text, but it is a separate name.
    animator.MapTrigger(ZelClearPanels::kRewardTrigger, "GetCoin");
    return reward;
}

}  // namespace

ZelClearObjects ZelClearPanels::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                      const ZelClearActions& actions) {
    ZelClearObjects o;
    // Made before the other pieces so that it lies beneath them.
    o.particleBG = &UiBuilder::Filling(engine, "particleBG", canvas);
    UiBuilder::AddImage(*o.particleBG, {.color = Colors::Clear});
    o.particle1 = &Particles(engine, "particle1", canvas, {-300, 420}, kGold);
    o.particle2 = &Particles(engine, "particle2", canvas, {300, 420}, theme.accent);
    // Banner fills in clearImage through its reference parameter while its result goes to clear.
    o.clear = &Banner(engine, canvas, theme, o.clearImage);
    o.clearMenu = &Menu(engine, canvas, theme, actions);
    o.reward = &RewardNotice(engine, canvas, theme);
    return o;
}

}  // namespace ryn
