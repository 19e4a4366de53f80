// Building the statistics page: one line per row, labels on the left, values flush right.
#include "scenes/StatisticsScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "flow/StatisticsFigures.h"
#include "routing/FadeOut.h"
#include "scenes/SceneFrame.h"
#include "scenes/SharedControls.h"
#include "state/DailyPlay.h"

namespace ryn {

using UiBuilder::Words;

namespace {

// Lays out the statistics as a single column of rows, each with a label and up to two
// right-aligned values. The stored figures are read once while the scene is built and turned into
// rows, which are then placed from the top down. The y where the rows end decides where the note
// goes, so the note moves along when rows are added or removed.
constexpr float kTitleY = 760;
constexpr Vec2 kBackButtonAt{100, -90};  // from the top-left corner, clear of the title
constexpr float kFirstRowY = 630;
constexpr float kRowStep = 64;
constexpr float kHeadingGap = 34;  // more room above a heading than between rows
constexpr float kRowHeight = 60;
constexpr float kLeft = -480;
constexpr float kRight = 480;
constexpr float kLabelWidth = 520;
constexpr float kValueWidth = 260;
constexpr float kMiddleRight = 170;  // the worlds' table: "cleared" ends here, "without help" at kRight
constexpr float kRowFont = 42;
constexpr float kNoteGap = 40;

void Cell(Engine& engine, GameObject& canvas, const std::string& name, const UiBuilder::Label& label, float right,
          float width, float y, const UiBuilder::TextStyle& style) {
    // Callers give the cell's right edge, while the position is its centre. A value at 480 with
    // width 260 is centred at 350 and reaches from 220 to 480.
    UiBuilder::TextObject(engine, name, canvas, {.position = {right - width / 2, y}, .size = {width, kRowHeight}},
                          label, style);
}

// Returns the y below the last row.
float Rows(Engine& engine, GameObject& canvas, const ThemePalette& theme, const std::vector<StatisticsRow>& rows) {
    float y = kFirstRowY;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StatisticsRow& row = rows[i];
        // The first row gets no extra gap, even as a heading. For a heading, a plain row and
        // another heading, the y values are 630, 566 and 468.
        if (row.heading && i > 0) y -= kHeadingGap;
        const UiBuilder::TextStyle left{.fontSize = kRowFont,
                                        .color = row.heading ? theme.text : theme.caption,
                                        .bold = row.heading,
                                        .alignment = TextAlign::Left};
        UiBuilder::TextStyle right = left;
        // Values use the stronger text colour even in plain rows, whose labels take the caption
        // colour; size and boldness are shared with the label.
        right.color = theme.text;
        right.alignment = TextAlign::Right;
        const std::string name = "StatsRow" + std::to_string(i);
        // The label's right edge is given as 40, so its box starts at kLeft. The middle value's
        // box starts at -90, so a label in a row that has one must stay short enough to keep clear
        // of it.
        Cell(engine, canvas, name, row.label, kLeft + kLabelWidth, kLabelWidth, y, left);
        if (!UiBuilder::IsEmpty(row.middle))
            Cell(engine, canvas, name + "Middle", row.middle, kMiddleRight, kValueWidth, y, right);
        if (!UiBuilder::IsEmpty(row.value))
            Cell(engine, canvas, name + "Value", row.value, kRight, kValueWidth, y, right);
        y -= kRowStep;
    }
    // This is one full step below the last row's centre, or the first row's y if there are no
    // rows.
    return y;
}

}  // namespace

void StatisticsScene::Build(Engine& engine) {
    const SceneFrameObjects frame = SceneFrame::Build(engine, {.sceneToGo = SceneNames::Main});
    const ThemePalette& theme = *frame.theme;
    GameObject& canvas = *frame.canvas;
    SharedControls::BackButton(engine, "Back", canvas, theme, UiBuilder::TopLeft, kBackButtonAt,
                               [&engine] { FadeOut::LoadScene(engine, SceneNames::Main); });
    UiBuilder::TextObject(engine, "StatsTitle", canvas, {.position = {0, kTitleY}, .size = {1000, 110}},
                          Words{"Statistics"}, {.fontSize = 76, .color = theme.text, .bold = true});
    // Today's date is worked out from the engine's wall clock and passed in, so the figures are
    // those of the day the scene is opened.
    const StatisticsFigures figures = StatisticsFigures::Stored(DailyPlay::Today(engine.GetWallClock()));
    const float below = Rows(engine, canvas, theme, StatisticsRows(figures));
    // The note's box is 120 high and centred 40 below the returned y, so its top edge lies 14
    // under the last row's box.
    UiBuilder::TextObject(engine, "StatsNote", canvas, {.position = {0, below - kNoteGap}, .size = {960, 120}},
                          Words{"StatsCountedFromNow"}, {.fontSize = 36, .color = theme.caption});
}

}  // namespace ryn
