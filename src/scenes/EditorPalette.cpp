// Building the tool rows.
#include "scenes/EditorPalette.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "editor/EditorController.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "scenes/EditorLayout.h"
#include "scenes/EditorSwatches.h"
#include "settings/AudioManager.h"
#include "state/ThemePalette.h"

namespace ryn {

using leveledit::LineKind;
using UiBuilder::Place;
using UiBuilder::Words;

namespace {

// Builds the two rows of tool cells and keeps the highlighted cell in step with the editor's tool.
// LineTools and NodeTools describe the buttons, ToolRow places them and Cell builds each one. Both
// rows add to one shared ToolCells, so a tap in either row sets editor.tool and repaints the cells
// of both. Build paints once at the end, when all cells are there, to show the tool the editor
// starts with.
constexpr float kGap = 5;
constexpr float kRing = 6;  // the chosen cell's ring
constexpr float kCorner = 26;
constexpr float kSwatchY = 34;        // above the cell's centre
constexpr float kCaptionY = -36;      // below it
constexpr float kCaptionHeight = 74;  // two lines, for the captions that wrap

struct ToolButton {
    const char* name;  // also the caption's key
    EditorTool tool;
    // Draws the tool's picture into the given cell, centred on `at`; this is the only part that
    // differs between the kinds of tool.
    std::function<void(GameObject& cell, Vec2 at)> swatch;
};

// What Paint needs from a built cell: the two objects it colours and the tool to compare with.
struct ToolCell {
    ObjectRef ring;
    ObjectRef caption;
    EditorTool tool;
};

// The tool cells, repainted when the chosen tool changes.
struct ToolCells {
    std::vector<ToolCell> cells;
    Color chosen;
    Color ink;

    // The mode must match first, and then only the field that this mode uses. With the double line
    // chosen, the other line cells fail on `line` and the node cells on the mode, whatever their
    // `line` holds. Delete matches on the mode alone.
    void Paint(const EditorTool& now) const {
        for (const ToolCell& cell : cells) {
            const bool same = cell.tool.mode == now.mode &&
                              (cell.tool.mode != EditorTool::Mode::Lines || cell.tool.line == now.line) &&
                              (cell.tool.mode != EditorTool::Mode::NodeKind || cell.tool.node == now.node);
            // An empty reference or an object without the component is skipped, so Paint can run
            // even when a cell's parts are missing.
            if (Image* ring = cell.ring ? cell.ring->GetComponent<Image>() : nullptr)
                ring->color = same ? chosen : Colors::Clear;
            if (Text* caption = cell.caption ? cell.caption->GetComponent<Text>() : nullptr)
                caption->color = same ? chosen : ink;
        }
    }
};

// The node field is left at its default, which Paint does not look at in this mode.
EditorTool Line(LineKind kind) { return {.mode = EditorTool::Mode::Lines, .line = kind}; }
EditorTool NodeKind(NODE_TYPE kind) { return {.mode = EditorTool::Mode::NodeKind, .node = kind}; }

// A ringed face (the ring shows only when chosen) holding the swatch above the caption.
ToolCell Cell(Engine& engine, GameObject& canvas, const ThemePalette& theme, const ToolButton& b, const Place& place,
              std::function<void()> action) {
    // The ring is the button itself, in a clear colour until Paint gives it the accent; the
    // smaller face on top leaves only its rim to be seen.
    GameObject& ring = UiBuilder::ButtonObject(
        engine, b.name, canvas, place,
        {.face = {.shape = ShapeKind::RoundedRect, .color = Colors::Clear, .cornerRadius = kCorner},
         .sound = AudioManager::ButtonSound},
        std::move(action));
    // The ring's width comes off on both sides: a cell of 140 x 150 gets a face of 128 x 138. The
    // face's corner radius is smaller by the same 6, which keeps the rim even round the corners.
    const Vec2 inner{place.size.x - 2 * kRing, place.size.y - 2 * kRing};
    GameObject& face = UiBuilder::ImageObject(
        engine, std::string(b.name) + "Face", ring, {.size = inner},
        {.shape = ShapeKind::RoundedRect, .color = theme.buttonFill, .cornerRadius = kCorner - kRing});
    b.swatch(face, {0, kSwatchY});
    // No colour is given here, because Paint sets the caption's colour.
    GameObject& caption = UiBuilder::TextObject(engine, std::string(b.name) + "Label", face,
                                                {.position = {0, kCaptionY}, .size = {place.size.x, kCaptionHeight}},
                                                Words{b.name}, {.fontSize = EditorLayout::kCaptionFont});
    return {&ring, &caption, b.tool};
}

// Needs at least one button, as the code divides by the count and subtracts 1 from an unsigned
// size.
void ToolRow(Engine& engine, GameObject& canvas, const ThemePalette& theme, EditorController& editor, float y,
             const std::vector<ToolButton>& buttons, const std::shared_ptr<ToolCells>& cells) {
    // Eight line tools share the width at 133.75 each, which is below the cap of 145. Seven node
    // tools would get about 152.9, so the cap holds them at 145.
    const float step =
        std::min(EditorLayout::kToolCell.x + kGap, EditorLayout::kRowWidth / static_cast<float>(buttons.size()));
    // Centres the row on x 0: seven cells with a step of 145 start at -435 and end at 435.
    const float first = -step * static_cast<float>(buttons.size() - 1) / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ToolButton& b = buttons[i];
        const Place place{.anchor = UiBuilder::BottomCenter,
                          .position = {first + step * static_cast<float>(i), y},
                          .size = {step - kGap, EditorLayout::kToolCell.y}};
        // The tool is copied, since `b` belongs to a list that is gone after Build. The shared
        // pointer is copied too, and these copies keep ToolCells alive for later taps.
        cells->cells.push_back(Cell(engine, canvas, theme, b, place, [&editor, tool = b.tool, cells] {
            editor.tool = tool;
            cells->Paint(tool);
        }));
    }
}

std::vector<ToolButton> LineTools(Engine& engine, Color ink) {
    std::vector<ToolButton> tools;
    // `add` is used only inside this function and may capture by reference, but the swatch
    // callback it stores outlives the call and so copies `kind` and `ink`.
    const auto add = [&](const char* name, LineKind kind) {
        tools.push_back({name, Line(kind), [&engine, kind, ink](GameObject& cell, Vec2 at) {
                             EditorSwatches::LineSample(engine, cell, at, kind, ink);
                         }});
    };
    add("EditorPlain", LineKind::Plain);
    add("EditorDouble", LineKind::Double);
    add("EditorOneWay", LineKind::OneWay);
    add("EditorOrange", LineKind::Orange);
    add("EditorGreenArrow", LineKind::GreenArrow);
    add("EditorPurple", LineKind::Purple);
    add("EditorMagenta", LineKind::Magenta);
    add("EditorWarp", LineKind::Warp);
    return tools;
}

std::vector<ToolButton> NodeTools(Engine& engine, Color ink) {
    std::vector<ToolButton> tools;
    const auto add = [&](const char* name, NODE_TYPE kind) {
        tools.push_back({name, NodeKind(kind), [&engine, kind](GameObject& cell, Vec2 at) {
                             EditorSwatches::NodeDisc(engine, cell, at, kind);
                         }});
    };
    add("EditorNodeBlue", NODE_TYPE::BLUE);
    add("EditorNodeYellow", NODE_TYPE::YELLOW);
    add("EditorNodeGreen", NODE_TYPE::GREEN);
    add("EditorNodeMagenta", NODE_TYPE::MAGENTA);
    add("EditorNodePurple", NODE_TYPE::PURPLE);
    add("EditorWarpMaker", NODE_TYPE::SILVER);
    // Has no line or node kind, so it is added by hand and not through `add`.
    tools.push_back({"EditorDelete", {.mode = EditorTool::Mode::Delete}, [&engine, ink](GameObject& cell, Vec2 at) {
                         EditorSwatches::Cross(engine, cell, at, ink);
                     }});
    return tools;
}

}  // namespace

void EditorPalette::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, EditorController& editor) {
    auto cells = std::make_shared<ToolCells>(ToolCells{{}, theme.accent, theme.buttonGlyph});
    ToolRow(engine, canvas, theme, editor, EditorLayout::kLineRowY, LineTools(engine, theme.buttonGlyph), cells);
    ToolRow(engine, canvas, theme, editor, EditorLayout::kNodeRowY, NodeTools(engine, theme.buttonGlyph), cells);
    // Without this call no cell would be ringed until the first tap.
    cells->Paint(editor.tool);
}

}  // namespace ryn
