// Building the bottom buttons.
#include "scenes/BottomButtons.h"

#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "scenes/PlayLayout.h"
#include "scenes/PlayTheme.h"
#include "scenes/UiBuilder.h"

namespace ryn {

using namespace PlayLayout;
using UiBuilder::BottomCenter;
using UiBuilder::Center;

namespace {

struct ButtonLook {
    const char* name;
    const char* glyph;
    const char* caption;
};

void RoundButton(Engine& engine, GameObject& row, const PlayTheme& theme, const ButtonLook& look, float x,
                 const std::function<void()>& action) {
    GameObject& button = UiBuilder::Object(engine, look.name, row, BottomCenter, {x, kButtonRowY},
                                           {kButtonSize, kButtonSize});
    UiBuilder::AddImage(button, ShapeKind::Circle, theme.buttonFill, true);
    UiBuilder::TextObject(engine, std::string(look.name) + "Glyph", button, Center, {0, 4}, {kButtonSize, kButtonSize},
                          look.glyph, 76, theme.buttonGlyph, true);
    button.AddComponent<Button>().onClick.AddListener(action);
    UiBuilder::TextObject(engine, std::string(look.name) + "Caption", row, BottomCenter, {x, kCaptionY}, {230, 50},
                          look.caption, 36, theme.caption)
        .GetComponent<Text>()
        ->SetLocalizationKey(look.caption);  // the English captions are their string-table keys
}

}  // namespace

void BottomButtons::Build(Engine& engine, GameObject& canvas, const PlayTheme& theme, const BottomButtonActions& actions) {
    GameObject& row = UiBuilder::Filling(engine, "BottomButtons", canvas);
    const ButtonLook looks[] = {
        {"HintButton", "?", "Hint"},
        {"SolutionButton", "\u2713", "Solution"},
        {"ResetButton", "\u21BB", "Reset"},
        {"UndoButton", "\u21B6", "Undo"},
    };
    const std::function<void()>* handlers[] = {&actions.hint, &actions.solution, &actions.reset, &actions.undo};
    for (int i = 0; i < 4; ++i) {
        RoundButton(engine, row, theme, looks[i], (i - 1.5f) * kButtonSpacing, *handlers[i]);
    }
}

}  // namespace ryn
