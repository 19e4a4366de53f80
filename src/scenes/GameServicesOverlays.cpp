// Layout and wiring of the three overlays. Everything is placed in reference pixels on the scene's
// "Canvas", in the colours of the theme in force.
#include "scenes/GameServicesOverlays.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

#include "engine/BackKeyCover.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "platform/SavedGamePicker.h"
#include "scenes/SceneFrame.h"
#include "settings/AudioManager.h"
#include "state/RynData.h"
#include "state/ThemePalette.h"

namespace ryn {

namespace {

using namespace UiBuilder;

// Builds the three overlays on one frame: Open makes the backdrop, panel, title, empty body and
// Close button, and each Show method fills the body with rows. OverlayLife on the root handles the
// end: the Close button and the back key go through its Close(), while choosing or creating a
// saved game destroys the root directly and so reaches only OnDestroy. The picker is held by
// shared pointer in the callbacks, which keeps it alive as long as they are. FillPicker draws the
// list at opening and again after a delete.
constexpr Vec2 kPanelSize{960, 1500};
constexpr float kTitleY = -110;  // from the panel's top
// With kBodyY the body runs from 560 above the panel's centre to 520 below it, between the title's
// lower edge at 585 and the Close button's upper edge at -575. Its 1080 holds six rows of 160 with
// their gaps of 20.
constexpr Vec2 kBodySize{880, 1080};
constexpr float kBodyY = 20;  // centre of the body above the panel's centre
constexpr Vec2 kCloseSize{420, 130};
constexpr float kCloseY = 110;  // from the panel's bottom
constexpr float kRowHeight = 160;
constexpr float kRowGap = 20;
constexpr Vec2 kDeleteSize{170, 110};
constexpr Color kBackdrop{0, 0, 0, 0.6f};

// Holds the overlay up while it exists: the Close button and the back key close it once, and its
// end is reported when the object goes (closed, or taken away with the scene).
class OverlayLife final : public Component, public BackKeyCover {
public:
    // Runs only through Close(), before the object is destroyed; may be empty.
    std::function<void()> onClose;
    // Runs whenever the object goes, so also after Close() and onClose. What it calls must
    // therefore bear coming second.
    std::function<void()> ended;

    void Close() {
        if (closed_) return;
        // Set before the callback, so a Close() reached again from inside onClose, or by a second
        // tap, returns at once.
        closed_ = true;
        if (onClose) onClose();
        GetEngine().Destroy(&GetGameObject());
    }
    // From the first Close() on, the overlay no longer claims the back key, even while its object
    // still exists.
    bool Covers() const override { return !closed_; }
    void OnBackKey() override { Close(); }
    void OnDestroy() override {
        if (ended) ended();
    }

private:
    bool closed_ = false;
};

// Hours are neither padded nor wrapped into days: 3725 seconds give 1:02:05 and 90000 give
// 25:00:00. Fractions of a second are dropped.
std::string Duration(PlayedDuration played) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(played).count();
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Takes milliseconds since the epoch and writes them in the device's time zone. strftime returns
// the number of characters written, which becomes the string's length.
std::string LocalDate(std::int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    char text[64];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm));
}

// Rounded to a whole number, not cut: 66.7 gives 67%.
std::string Percent(double percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", percent);
    return text;
}

// One row of a list: a rounded strip, its top `index` rows down the body.
GameObject& Row(Engine& engine, GameObject& body, const std::string& name, std::size_t index,
                const ThemePalette& theme) {
    // The row is placed by its centre, measured down from the body's top: index 0 at -80, 1 at
    // -260, 2 at -440, a step of 180.
    const float y = -kRowHeight / 2 - static_cast<float>(index) * (kRowHeight + kRowGap);
    return ImageObject(engine, name, body, {.anchor = TopCenter, .position = {0, y}, .size = {kBodySize.x, kRowHeight}},
                       {.shape = ShapeKind::RoundedRect, .color = theme.background, .cornerRadius = 24});
}

// A text of a row, its box `left` pixels from the row's left edge, `y` above the row's middle.
void RowText(Engine& engine, GameObject& row, const std::string& name, float left, float y, float width,
             const Label& label, const TextStyle& style) {
    // The box is placed by its centre, hence half the width: left 150 and width 700 give x 500, a
    // box from 150 to 850 in a row 880 wide.
    TextObject(engine, name, row, {.anchor = {0, 0.5f}, .position = {left + width / 2, y}, .size = {width, 60}}, label,
               style);
}

}  // namespace

std::optional<GameServicesOverlays::Panel> GameServicesOverlays::Open(const std::string& titleKey,
                                                                      std::function<void()> onClose) {
    // Looked up before anything else changes: without a canvas no shown overlay is closed, nothing
    // is created and onClose is never called, so the caller has to deal with the empty result.
    GameObject* canvas = engine_.Find(SceneFrame::kCanvasName);
    if (!canvas) {
        engine_.GetLog().Warning("game services: no canvas to show a screen on");
        return std::nullopt;
    }
    // Closed through its own Close() instead of a bare Destroy, so the overlay being replaced
    // still runs its onClose.
    if (GameObject* shown = engine_.Find(kObjectName)) {
        if (auto* life = shown->GetComponent<OverlayLife>()) life->Close();
    }
    const ThemePalette& theme = ThemePalette::Current();
    GameObject& root = Filling(engine_, kObjectName, *canvas);
    root.SetAsLastSibling();
    AddImage(root, {.color = kBackdrop, .catchesTouches = true});
    GameObject& panel = ImageObject(
        engine_, "GameServicesPanel", root, {.size = kPanelSize},
        {.shape = ShapeKind::RoundedRect, .color = theme.panel, .cornerRadius = 48, .catchesTouches = true});
    TextObject(engine_, "GameServicesTitle", panel, {.anchor = TopCenter, .position = {0, kTitleY}, .size = {880, 110}},
               Words{titleKey}, {.fontSize = 64, .color = theme.panelText, .bold = true});
    GameObject& body = Object(engine_, "GameServicesBody", panel, {.position = {0, kBodyY}, .size = kBodySize});

    // The Close button captures this component by reference. Both hang on the same root and go
    // with it.
    auto& life = root.AddComponent<OverlayLife>();
    life.onClose = std::move(onClose);
    ButtonObject(engine_, "GameServicesClose", panel,
                 {.anchor = BottomCenter, .position = {0, kCloseY}, .size = kCloseSize},
                 {.face = {.shape = ShapeKind::RoundedRect, .color = theme.accent, .cornerRadius = 65},
                  .label = Words{"Close"},
                  .text = {.fontSize = 56, .color = Colors::White, .bold = true},
                  .sound = AudioManager::ButtonSound},
                 [&life] { life.Close(); });
    return Panel{&root, &body};
}

// Shows a single score, the one in the view, so the rank is always written as 1.
void GameServicesOverlays::ShowLeaderboard(const LeaderboardView& view) {
    const auto panel = Open("LeaderboardTitle", {});
    if (!panel) return;
    const ThemePalette& theme = ThemePalette::Current();
    TextObject(engine_, "LeaderboardName", *panel->body, {.anchor = TopCenter, .position = {0, -40}, .size = {880, 80}},
               Words{view.titleKey}, {.fontSize = 52, .color = theme.panelText});
    // Index 1, because the board's name stands in the first row's place; the strip starts 180
    // below the body's top.
    GameObject& row = Row(engine_, *panel->body, "LeaderboardRow", 1, theme);
    // Without a score the row holds one line of text, and neither the player's name nor the date
    // is read.
    if (!view.score) {
        RowText(engine_, row, "LeaderboardEmpty", 30, 0, 820, Words{"NoScoreYet"},
                {.fontSize = 48, .color = theme.text});
        return;
    }
    RowText(engine_, row, "LeaderboardRank", 20, 25, 80, Sign{"1"},
            {.fontSize = 56, .color = theme.text, .bold = true});
    RowText(engine_, row, "LeaderboardPlayer", 130, 25, 480, Sign{view.playerName},
            {.fontSize = 48, .color = theme.text, .alignment = TextAlign::Left});
    // Anchored to the right edge, the box runs from 640 to 860 across the row and its digits grow
    // leftwards; the player's name ends at 610.
    TextObject(engine_, "LeaderboardScore", row, {.anchor = {1, 0.5f}, .position = {-130, 25}, .size = {220, 60}},
               Sign{std::to_string(*view.score)},
               {.fontSize = 56, .color = theme.text, .bold = true, .alignment = TextAlign::Right});
    RowText(engine_, row, "LeaderboardDate", 130, -40, 700, Sign{LocalDate(view.modifiedMs)},
            {.fontSize = 34, .color = theme.caption, .alignment = TextAlign::Left});
}

// One row per view in the order given. Object names count from 1 and rows from 0, so Achievement1
// is the row at index 0.
void GameServicesOverlays::ShowAchievements(const std::vector<AchievementView>& views) {
    const auto panel = Open("AchievementsTitle", {});
    if (!panel) return;
    const ThemePalette& theme = ThemePalette::Current();
    for (std::size_t i = 0; i < views.size(); ++i) {
        const AchievementView& view = views[i];
        // The percentage alone decides the state: 100 or more is unlocked, 40 shows as 40%, and 0
        // or less shows as locked.
        const bool unlocked = view.percent >= 100;
        const std::string n = std::to_string(i + 1);
        GameObject& row = Row(engine_, *panel->body, "Achievement" + n, i, theme);
        ImageObject(engine_, "AchievementMark" + n, row, {.anchor = {0, 0.5f}, .position = {75, 0}, .size = {90, 90}},
                    {.shape = ShapeKind::Circle, .color = unlocked ? theme.accent : theme.caption});
        RowText(engine_, row, "AchievementTitle" + n, 150, 25, 700, Words{view.titleKey},
                {.fontSize = 44, .color = theme.text, .alignment = TextAlign::Left});
        // Under way: the percentage, which needs no text of its own.
        const bool underWay = !unlocked && view.percent > 0;
        const Label state = underWay ? Label{Sign{Percent(view.percent)}} : Words{unlocked ? "Unlocked" : "Locked"};
        RowText(engine_, row, "AchievementState" + n, 150, -40, 700, state,
                {.fontSize = 36, .color = theme.caption, .alignment = TextAlign::Left});
    }
}

void GameServicesOverlays::ShowSavedGamePicker(std::shared_ptr<SavedGamePicker> picker) {
    const auto panel = Open(picker->Options().titleKey, [picker] { picker->Close(); });
    if (!panel) {
        // Open has dropped the callback it was given, so the picker is closed here and its caller
        // is not left waiting.
        picker->Close();
        return;
    }
    // Taken away with the scene: the picker ends as closed, so its caller hears back.
    auto* life = panel->root->GetComponent<OverlayLife>();
    // It also runs after Choose or CreateNew, since both destroy the root.
    life->ended = [picker] { picker->Close(); };
    FillPicker(*panel->root, *panel->body, picker);
}

// Draws the whole list afresh. The row callbacks hold an index into Entries(), not the entry
// itself, so the list must be redrawn whenever the entries change.
void GameServicesOverlays::FillPicker(GameObject& root, GameObject& body,
                                      const std::shared_ptr<SavedGamePicker>& picker) {
    const ThemePalette& theme = ThemePalette::Current();
    // The old rows go first, or the new ones would lie on top of them under the same names. On the
    // first call the body is empty.
    for (GameObject* child : body.Children()) engine_.Destroy(child);
    const auto& entries = picker->Entries();
    for (std::size_t row = 0; row < entries.size(); ++row) SavedGameRow(root, body, picker, row, theme);
    // With no entries this line takes row 0 and the new-game row goes to max(0, 1) = 1; with three
    // entries the new-game row has index 3.
    if (entries.empty()) {
        TextObject(engine_, "SavedGameNone", body,
                   {.anchor = TopCenter, .position = {0, -kRowHeight / 2}, .size = {880, 80}}, Words{"NoSavedGames"},
                   {.fontSize = 44, .color = theme.caption});
    }
    // The "none" line takes the first row's place.
    if (picker->Options().allowCreate)
        NewSavedGameRow(root, body, picker, std::max<std::size_t>(entries.size(), 1), theme);
}

void GameServicesOverlays::SavedGameRow(GameObject& root, GameObject& body,
                                        const std::shared_ptr<SavedGamePicker>& picker, std::size_t row,
                                        const ThemePalette& theme) {
    // Read only while the row is being built; the callbacks capture the picker and the index,
    // since a delete can change the list behind this reference.
    const SavedGameMetadata& entry = picker->Entries()[row];
    const std::string n = std::to_string(row + 1);
    GameObject& strip = Row(engine_, body, "SavedGame" + n, row, theme);
    AddButton(
        strip,
        [this, picker, row, &root] {
            // The choice must come before Destroy: the end of the root runs `ended`, which closes
            // the picker.
            picker->Choose(row);
            engine_.Destroy(&root);
        },
        AudioManager::ButtonSound);
    // Row makes its strip without touch catching; as a button it needs its image to take the
    // touch.
    strip.GetComponent<Image>()->raycastTarget = true;
    // A saved game without a description is shown by its file name.
    RowText(engine_, strip, "SavedGameDescription" + n, 30, 30, 650,
            Sign{entry.description.empty() ? entry.fileName : entry.description},
            {.fontSize = 34, .color = theme.text, .alignment = TextAlign::Left});
    const std::string played = Duration(entry.totalPlayedTime);
    // The centre at 355 is 30 + 650 / 2, so this line starts at the same left edge as the
    // description above it.
    TextObject(engine_, "SavedGamePlayed" + n, strip, {.anchor = {0, 0.5f}, .position = {355, -40}, .size = {650, 50}},
               Words{"PlayedTimeLabel", {played}},
               {.fontSize = 34, .color = theme.caption, .alignment = TextAlign::Left});
    // Delete is the last part of the row, so returning here leaves a complete row. The button
    // spans 690 to 860, to the right of the texts, which end at 680.
    if (!picker->Options().allowDelete) return;
    ButtonObject(engine_, "SavedGameDelete" + n, strip,
                 {.anchor = {1, 0.5f}, .position = {-105, 0}, .size = kDeleteSize},
                 {.face = {.shape = ShapeKind::RoundedRect, .color = theme.buttonFill, .cornerRadius = 30},
                  .label = Words{"Delete"},
                  .text = {.fontSize = 38, .color = theme.buttonGlyph, .bold = true},
                  .sound = AudioManager::ButtonSound},
                 [this, picker, row, &root, &body] {
                     picker->Delete(row);
                     // After a delete the indexes captured by the remaining rows may no longer fit
                     // the entries, so every row is made anew.
                     FillPicker(root, body, picker);
                 });
}

void GameServicesOverlays::NewSavedGameRow(GameObject& root, GameObject& body,
                                           const std::shared_ptr<SavedGamePicker>& picker, std::size_t row,
                                           const ThemePalette& theme) {
    GameObject& create = Row(engine_, body, "SavedGameNew", row, theme);
    // Row paints its strip in the theme's background colour; the accent sets this one apart from
    // the saved games.
    create.GetComponent<Image>()->color = theme.accent;
    create.GetComponent<Image>()->raycastTarget = true;
    AddButton(
        create,
        [this, picker, &root] {
            // Before Destroy for the same reason as Choose: destroying the root closes the picker.
            picker->CreateNew();
            engine_.Destroy(&root);
        },
        AudioManager::ButtonSound);
    TextObject(engine_, "SavedGameNewLabel", create, {.size = {kBodySize.x, kRowHeight}}, Words{"NewSavedGame"},
               {.fontSize = 48, .color = Colors::White, .bold = true});
}

}  // namespace ryn
