// Building the theme pop-up.
#include "scenes/ThemePopUp.h"

#include <string>

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "routing/FadeOut.h"
#include "scenes/PlayTheme.h"
#include "scenes/SettingsCard.h"
#include "settings/SelectTheme.h"
#include "settings/ThemeColors.h"

namespace ryn {

using UiBuilder::Words;

namespace {

constexpr Vec2 kCardSize{860, 700};
constexpr Vec2 kSwatchSize{330, 300};
constexpr float kSwatchX = 190;
constexpr float kSwatchY = -60;

void Swatch(Engine& engine, GameObject& card, const char* key, float x, Color face, Color text,
            std::function<void()> action) {
    const std::string name = std::string("Choose") + key;
    UiBuilder::ImageObject(engine, name + "Outline", card,
                           {.position = {x, kSwatchY}, .size = kSwatchSize + Vec2{10, 10}},
                           {.shape = ShapeKind::RoundedRect, .color = ThemeColors::Grey, .cornerRadius = 45});
    UiBuilder::ButtonObject(engine, name, card, {.position = {x, kSwatchY}, .size = kSwatchSize},
                            {.face = {.shape = ShapeKind::RoundedRect, .color = face, .cornerRadius = 40},
                             .label = Words{key},
                             .text = {.fontSize = 60, .color = text, .bold = true}},
                            std::move(action));
}

}  // namespace

SelectTheme& ThemePopUp::Build(Engine& engine, GameObject& canvas) {
    const SettingsCard::Card card =
        SettingsCard::Make(engine, canvas, PopupId::SelectTheme, kName, kCardSize, "ChooseTheme", 240);
    SelectTheme& choice = card.panel->AddComponent<SelectTheme>();
    choice.changeScene = [&engine](const std::string& scene) { FadeOut::LoadScene(engine, scene); };
    Swatch(engine, *card.card, "White", -kSwatchX, ThemeColors::White, ThemeColors::Black,
           [&choice] { choice.White(); });
    Swatch(engine, *card.card, "Black", kSwatchX, ThemeColors::Black, ThemeColors::White,
           [&choice] { choice.Black(); });
    return choice;
}

}  // namespace ryn
