// A UI text in its RectTransform: a string, or a localisation key looked up in the engine's
// Localization table for the current language (falling back to the string when the key is missing).
#pragma once

#include <string>

#include "engine/DrawList.h"
#include "engine/Graphic.h"

namespace ryn {

class Text final : public Graphic {
public:
    float fontSize = 40;  // glyph height in local (reference) pixels
    TextAlign alignment = TextAlign::Center;
    bool bold = false;

    // The text shown: the translation of the key when there is one, else the plain string.
    std::string GetText() const;
    // Sets a plain string and drops any localisation key.
    void SetText(std::string text);
    void SetLocalizationKey(std::string key) { key_ = std::move(key); }
    const std::string& LocalizationKey() const { return key_; }

    void Draw(DrawList& list, float groupAlpha) const override;

private:
    std::string text_;
    std::string key_;
};

}  // namespace ryn
