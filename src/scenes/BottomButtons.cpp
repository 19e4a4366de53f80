// Building the bottom buttons.
#include "scenes/BottomButtons.h"

#include <string>

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "scenes/PlayLayout.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

using namespace PlayLayout;
using UiBuilder::BottomCenter;

namespace {

// Builds a row of four round buttons, each with a glyph and a caption, coloured from the theme as
// it is at build time. Build walks three parallel arrays of looks, handlers and result slots, so
// entry i must mean the same button in each. A further button needs an entry in all three, a new
// loop bound and a new centring offset.
struct ButtonLook {
    const char* name;
    const char* glyph;
    const char* caption;  // string-table key
};

GameObject& RoundButton(Engine& engine, GameObject& row, const ThemePalette& theme, const ButtonLook& look, float x,
                        const std::function<void()>& action) {
    GameObject& button = UiBuilder::ButtonObject(
        engine, look.name, row,
        {.anchor = BottomCenter, .position = {x, kButtonRowY}, .size = {kButtonSize, kButtonSize}},
        {.face = {.shape = ShapeKind::Circle, .color = theme.buttonFill}},
        action);  // the four sound themselves, only when they act
    UiBuilder::TextObject(engine, std::string(look.name) + "Glyph", button,
                          {.position = {0, 4}, .size = {kButtonSize, kButtonSize}}, Sign{look.glyph},
                          {.fontSize = 76, .color = theme.buttonGlyph, .bold = true});
    // The caption belongs to the row and not to the button, unlike the glyph, so a search by name
    // for HintButtonCaption has to start at the row.
    UiBuilder::TextObject(engine, std::string(look.name) + "Caption", row,
                          {.anchor = BottomCenter, .position = {x, kCaptionY}, .size = {230, 50}}, Words{look.caption},
                          {.fontSize = 36, .color = theme.caption});
    return button;
}

}  // namespace

BottomButtonObjects BottomButtons::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                         const BottomButtonActions& actions) {
    GameObject& row = UiBuilder::Filling(engine, "BottomButtons", canvas);
    const ButtonLook looks[] = {
        {"HintButton", "?", "Hint"},
        {"SolutionButton", "\u2713", "Solution"},
        {"ResetButton", "\u21BB", "Reset"},
        {"UndoButton", "\u21B6", "Undo"},
    };
    const std::function<void()>* handlers[] = {&actions.hint, &actions.solution, &actions.reset, &actions.undo};
    BottomButtonObjects objects;
    GameObject** buttons[] = {&objects.hint, &objects.solution, &objects.reset, &objects.undo};
    // Subtracting 1.5 centres the four buttons on the row: with a spacing of 200 they stand at
    // -300, -100, 100 and 300.
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = &RoundButton(engine, row, theme, looks[i], (i - 1.5f) * kButtonSpacing, *handlers[i]);
    }
    return objects;
}

}  // namespace ryn
