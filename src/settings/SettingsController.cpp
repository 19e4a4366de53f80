// SettingsController: opening and closing the panel, the toggles with their side effects, the theme.
#include "settings/SettingsController.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "settings/AudioManager.h"
#include "state/Popups.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"
#include "state/ThemePalette.h"

namespace ryn {

namespace {

// An unset reference or an object without an Image is skipped, so a panel may leave parts out.
void Paint(const ObjectRef& object, Color color) {
    if (Graphic* graphic = object ? object->GetComponent<Image>() : nullptr) graphic->color = color;
}

// Shows the text of `key`.
Text* Say(const ObjectRef& object, const char* key) {
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    if (text) text->SetLocalizationKey(key);
    return text;
}

void Label(const ObjectRef& object, const char* key, Color color) {
    if (Text* text = Say(object, key)) text->color = color;
}

// The colours come from the current theme's palette at the time of the call; "On" and "Off" are
// localization keys, not the final text.
void ShowToggle(const ObjectRef& image, const ObjectRef& text, bool on) {
    const ThemePalette& look = ThemePalette::Current();
    Paint(image, on ? look.toggleOn : look.toggleOff);
    Say(text, on ? "On" : "Off");
}

// Only a stored 1 counts as on; any other number reads as off.
bool IsOn(std::string_view key, int fallback) { return SecurePlayerPrefs::GetInt(key, fallback) == 1; }

}  // namespace

GameObject& SettingsController::Panel() { return panel ? *panel.Get() : GetGameObject(); }

// Repaints every row from the stored preferences before opening, so the panel shows the current
// state each time. The fallbacks must match those passed to Flip: if they differed, a setting
// never stored would show one state and be flipped from the other.
void SettingsController::Settings() {
    AudioManager::ButtonSound();
    ShowToggle(Effect_img, Effect_text, IsOn(RynData::dataEffect, 1));
    ShowToggle(BGM_img, BGM_text, IsOn(RynData::dataBGM, 1));
    ShowToggle(ColorBlind_img, ColorBlind_text, IsOn(RynData::dataColorBlindMode, 0));
    ShowToggle(AutoReset_img, AutoReset_text, IsOn(RynData::dataAutoReset, 0));
    ShowToggle(Noti_img, Noti_text, IsOn(RynData::dataNoti, 1));
    ShowThemeValue(SecurePlayerPrefs::GetInt(RynData::dataTheme, 1));
    Popups::Open(PopupId::Settings, &Panel());
}

void SettingsController::Close() {
    AudioManager::ButtonSound();
    Popups::Close(PopupId::Settings, &Panel());
}

// Reads the stored state, saves its opposite and repaints the row. With nothing stored and a
// fallback of 1, the first tap reads on, stores `_set_Off` and returns false. Side effects such as
// sound or a reload are left to the caller.
bool SettingsController::Flip(std::string_view key, int fallback, const ObjectRef& image, const ObjectRef& text) {
    const bool on = !IsOn(key, fallback);
    SecurePlayerPrefs::SetInt(key, on ? RynData::_set_On : RynData::_set_Off);
    ShowToggle(image, text, on);
    return on;
}

void SettingsController::Effect() {
    const bool on = Flip(RynData::dataEffect, 1, Effect_img, Effect_text);
    if (AudioManager::instance) AudioManager::instance->ResetSound();
    if (on) AudioManager::ButtonSound();  // after the settings are re-read, so the click is heard
}

// The choice is stored and shown even when there is no audio manager. ResetSound comes before
// PlayBGM so that the manager has re-read the settings by the time the music is asked for.
void SettingsController::BGM() {
    const bool on = Flip(RynData::dataBGM, 1, BGM_img, BGM_text);
    AudioManager* audio = AudioManager::instance;
    if (!audio) return;
    audio->ResetSound();
    if (on) {
        audio->PlayBGM();
    } else {
        audio->StopBGM();
    }
}

void SettingsController::ColorBlind() {
    AudioManager::ButtonSound();
    // The live flag is updated together with the stored one, before the reload is started, so the
    // restarted level finds the new mode.
    RynData::isColorBlind = Flip(RynData::dataColorBlindMode, 0, ColorBlind_img, ColorBlind_text);
    ReloadIfPlaying();
}

void SettingsController::AutoReset() {
    AudioManager::ButtonSound();
    RynData::isAutoReset = Flip(RynData::dataAutoReset, 0, AutoReset_img, AutoReset_text);
}

void SettingsController::Noti() {
    AudioManager::ButtonSound();
    Flip(RynData::dataNoti, 1, Noti_img, Noti_text);
}

void SettingsController::Theme() {
    AudioManager::ButtonSound();
    const int value = SecurePlayerPrefs::GetInt(RynData::dataTheme, 1);
    // Only 1 and 2 name a theme; any other stored value is neither flipped nor announced.
    if (value == 1 || value == 2) {
        const bool black = value == 1;
        SecurePlayerPrefs::SetInt(RynData::dataTheme, black ? 2 : 1);
        RynData::Theme = black ? THEME::BLACK : THEME::WHITE;
        ShowThemeValue(black ? 2 : 1);
        // Invoked last, when the stored value, the live theme and the pill already agree, so a
        // listener may read any of them.
        themeChanged.Invoke();
    }
    ReloadIfPlaying();
}

// Only plays the click; this method does not open the language panel itself.
void SettingsController::Language() { AudioManager::ButtonSound(); }

// The pill shows the theme it names: its plain background, with its text on it.
void SettingsController::ShowThemeValue(int value) {
    // Other values leave the pill as it was. The palette is that of the named theme, not the
    // current one.
    if (value != 1 && value != 2) return;
    const ThemePalette& shown = ThemePalette::For(value == 1 ? THEME::WHITE : THEME::BLACK);
    Paint(Theme_img, shown.plainBackground);
    Label(Theme_text, value == 1 ? "White" : "Black", shown.plainText);
}

void SettingsController::ReloadIfPlaying() {
    // Other scenes are not reloaded. The sequence holds its own copy of `changeScene` through the
    // half-second wait, but refers to the engine, which must outlive it.
    if (GetEngine().ActiveSceneName() == SceneNames::Play) StartSequence(PlayReload::After(GetEngine(), changeScene));
}

}  // namespace ryn
