// Building the daily calendar.
#include "scenes/DailyCalendarScene.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/UiBuilder.h"
#include "flow/DailyCalendarController.h"
#include "routing/FadeOut.h"
#include "scenes/SceneFrame.h"
#include "scenes/SharedControls.h"
#include "settings/AudioManager.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

namespace {

// Puts the calendar's parts at fixed places measured from the canvas centre and stores the ones
// that change in DailyCalendarController. Build creates the grid and its controller first, because
// Heading, Cells and Foot write their objects into that controller and give their buttons
// callbacks that refer to it. After that, a tap travels from a button through Page, Tap or
// PlayToday to the controller. The controller itself sits on the grid, the parent of the day
// cells.
constexpr float kTitleY = 780;
constexpr Vec2 kBackButtonAt{100, -90};  // from the top-left corner, clear of the title
constexpr float kMonthY = 620;
constexpr float kArrowX = 400;
constexpr float kWeekdayY = 500;
constexpr float kFirstRowY = 390;
constexpr float kCellStep = 135;
constexpr Vec2 kCellSize{120, 120};
// It spans y 500 to -500, so the month arrows, which end at y 560, and the today button, which
// starts at y -650, stay outside the surface that takes the swipes.
constexpr Vec2 kGridSize{1080, 1000};  // centred on the canvas, as the cells' positions are
constexpr float kStreakY = -450;
constexpr float kNoteY = -560;
constexpr float kTodayY = -720;

// Each entry is a text key for Words, and the first one heads the leftmost column.
constexpr std::array<const char*, 7> kWeekdays{"Weekday1", "Weekday2", "Weekday3", "Weekday4",
                                               "Weekday5", "Weekday6", "Weekday7"};

// Column 3 is the middle one, hence the -3, and the integer division gives the row. Index 0 lands
// at (-405, 390), and index 8 is column 1 of row 1, at (-270, 255).
Vec2 CellAt(int index) {
    return {(static_cast<float>(index % 7) - 3) * kCellStep, kFirstRowY - static_cast<float>(index / 7) * kCellStep};
}

// Fills the controller's monthTitle, earlier and later. The title and the weekday names are not
// kept, so nothing here can change them afterwards.
void Heading(Engine& engine, GameObject& canvas, const ThemePalette& theme, DailyCalendarController& calendar) {
    UiBuilder::TextObject(engine, "CalendarTitle", canvas, {.position = {0, kTitleY}, .size = {1000, 110}},
                          Words{"DailyCalendar"}, {.fontSize = 76, .color = theme.text, .bold = true});
    calendar.monthTitle = &UiBuilder::TextObject(engine, "CalendarMonth", canvas,
                                                 {.position = {0, kMonthY}, .size = {640, 100}}, Sign{""},
                                                 {.fontSize = 60, .color = theme.text, .bold = true});
    // The inner callback copies `by`, since that parameter ends with this call, but it holds the
    // controller by reference, so the controller must live as long as the buttons.
    const auto arrow = [&](const char* name, const char* glyph, float x, int by) {
        return &UiBuilder::PillButton(engine, name, canvas, {.position = {x, kMonthY}, .size = {120, 120}},
                                      {.fill = theme.buttonFill,
                                       .label = Sign{glyph},
                                       .ink = theme.buttonGlyph,
                                       .fontSize = 64,
                                       .sound = AudioManager::ButtonSound},
                                      [&calendar, by] { calendar.Page(by); });
    };
    // The step counts towards the past: the left arrow pages by 1 and the right one by -1.
    calendar.earlier = arrow("CalendarEarlier", "\u25C0", -kArrowX, 1);
    calendar.later = arrow("CalendarLater", "\u25B6", kArrowX, -1);
    for (int d = 0; d < 7; ++d) {
        // Days 0 to 6 are the first row of cells, so CellAt gives the x of each column and the
        // names stay lined up if the cell step changes.
        UiBuilder::TextObject(engine, "Weekday" + std::to_string(d + 1), canvas,
                              {.position = {CellAt(d).x, kWeekdayY}, .size = {kCellSize.x, 70}},
                              Words{kWeekdays[static_cast<std::size_t>(d)]}, {.fontSize = 40, .color = theme.caption});
    }
}

// The cells are children of the grid and not of the canvas. As the grid is centred on the canvas,
// CellAt means the same place for both.
void Cells(Engine& engine, GameObject& grid, const ThemePalette& theme, DailyCalendarController& calendar) {
    for (int i = 0; i < daily::kGridCells; ++i) {
        GameObject& face = UiBuilder::ButtonObject(
            engine, "Day" + std::to_string(i), grid, {.position = CellAt(i), .size = kCellSize},
            {.face = {.shape = ShapeKind::RoundedRect, .color = theme.buttonFill, .cornerRadius = 30},
             .sound = AudioManager::ButtonSound},
            [&calendar, i] { calendar.Tap(i); });
        GameObject& label = UiBuilder::TextObject(engine, "DayLabel" + std::to_string(i), face, {.size = kCellSize},
                                                  Sign{""}, {.fontSize = 48, .color = theme.buttonGlyph});
        // The slot has the same number that the callback passes to Tap, so the controller can go
        // from a tapped cell to its face and label. Building and storing must keep using one
        // index.
        calendar.cells[static_cast<std::size_t>(i)] = {&face, &label};
    }
}

// Only the streak is handed to the controller; the note is fixed text and the button needs nothing
// but its callback.
void Foot(Engine& engine, GameObject& canvas, const ThemePalette& theme, DailyCalendarController& calendar) {
    calendar.streak = &UiBuilder::TextObject(engine, "CalendarStreak", canvas,
                                             {.position = {0, kStreakY}, .size = {1000, 90}}, Sign{""},
                                             {.fontSize = 56, .color = theme.text, .bold = true});
    UiBuilder::TextObject(engine, "CalendarNote", canvas, {.position = {0, kNoteY}, .size = {960, 120}},
                          Words{"DailyCalendarNote"}, {.fontSize = 40, .color = theme.caption});
    UiBuilder::PillButton(
        engine, "CalendarToday", canvas, {.position = {0, kTodayY}, .size = {560, 140}},
        {.fill = theme.accent, .label = Words{"DailyToday"}, .fontSize = 60, .sound = AudioManager::ButtonSound},
        [&calendar] { calendar.PlayToday(); });
}

}  // namespace

void DailyCalendarScene::Build(Engine& engine) {
    const SceneFrameObjects frame = SceneFrame::Build(engine, {.sceneToGo = SceneNames::Main});
    const ThemePalette& theme = *frame.theme;
    // The days lie on a surface that takes the swipes between months.
    GameObject& grid = UiBuilder::ImageObject(engine, "CalendarGrid", *frame.canvas, {.size = kGridSize},
                                              {.color = WithAlpha(theme.background, 0), .catchesTouches = true});
    // The component goes on the object that catches the touches, and it has to exist before the
    // three helpers below run.
    DailyCalendarController& calendar = grid.AddComponent<DailyCalendarController>();
    // Closed days use the same fill as playable ones at 35 percent opacity, so the two follow the
    // theme together.
    calendar.look = {.solved = theme.accent,
                     .playable = theme.buttonFill,
                     .closed = WithAlpha(theme.buttonFill, 0.35f),
                     .solvedInk = Colors::White,
                     .ink = theme.buttonGlyph};
    SharedControls::BackButton(engine, "Back", *frame.canvas, theme, UiBuilder::TopLeft, kBackButtonAt,
                               [&engine] { FadeOut::LoadScene(engine, SceneNames::Main); });
    Heading(engine, *frame.canvas, theme, calendar);
    Cells(engine, grid, theme, calendar);
    Foot(engine, *frame.canvas, theme, calendar);
}

}  // namespace ryn
