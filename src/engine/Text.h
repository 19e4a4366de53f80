// A UI text in its RectTransform: a string, or a localisation key looked up in the engine's
// Localization table for the current language (falling back to the string when the key is missing).
// A keyed text resolves at every draw, so a language switch shows at once.
#pragma once

#include <string>
#include <vector>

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
    // Shows the text of `key`; "{0}", "{1}"... in it are replaced by `args` (numbers, names).
    void SetLocalizationKey(std::string key, std::vector<std::string> args = {});
    const std::string& LocalizationKey() const { return key_; }
    const std::vector<std::string>& LocalizationArgs() const { return args_; }

    void Draw(DrawList& list, float groupAlpha) const override;

private:
    std::string text_;
    std::string key_;
    std::vector<std::string> args_;
};

}  // namespace ryn
