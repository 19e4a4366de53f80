// The settings panel and the language panel a scene carries, built together (the language panel
// opens from the settings panel): a light card in both themes with a row per setting — its name and
// a pill showing On or Off (White or Black for the theme) — the language button and Close, and
// over it the language card with one button per language of the string tables.
//
//   const SettingsPanelObjects panels = SettingsPanel::Build(engine, canvas);
//   frame.back->SetPanel(PopupId::Settings, panels.settings->GetGameObject());   (and Language)
//   a settings button: UiBuilder::ButtonObject(..., {.face = ...}, [s = panels.settings] { s->Settings(); })
//
// The controllers play their own button sounds (some only when switched on), so an opener made
// with the button helper is given no sound.
#pragma once

namespace ryn {

class Engine;
class GameObject;
class LanguageController;
class SettingsController;

struct SettingsPanelObjects {
    SettingsController* settings = nullptr;
    LanguageController* language = nullptr;
    GameObject* settingsCard = nullptr;  // the two light cards, for a scene that repaints them on a theme flip
    GameObject* languageCard = nullptr;
};

struct SettingsPanel final {
    static constexpr const char* kSettingsName = "SettingsMenu";
    static constexpr const char* kLanguageName = "LanguageMenu";

    static SettingsPanelObjects Build(Engine& engine, GameObject& canvas);
};

}  // namespace ryn
