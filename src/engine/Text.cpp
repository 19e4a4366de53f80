// Text: resolves its localisation key and emits the string into the draw list.
#include "engine/Text.h"

#include <utility>

#include "engine/Engine.h"

namespace ryn {

// Picks the string anew at each draw: a key that has a translation wins, and the plain string is
// the fallback. Draw turns the result into one list item placed in the world, and adds nothing
// when the text is empty or fully faded.
std::string Text::GetText() const {
    if (!key_.empty()) {
        if (auto translated = GetEngine().GetLocalization().Get(key_)) {
            if (args_.empty()) return std::move(*translated);
            return Localization::Fill(*translated, args_);
        }
    }
    return text_;
}

void Text::SetText(std::string text) {
    text_ = std::move(text);
    key_.clear();
    args_.clear();
}

// text_ is kept, so it still shows when the key has no translation.
void Text::SetLocalizationKey(std::string key, std::vector<std::string> args) {
    key_ = std::move(key);
    args_ = std::move(args);
}

void Text::Draw(DrawList& list, float groupAlpha) const {
    const float alpha = color.a * groupAlpha;
    if (alpha <= 0) return;
    std::string shown = GetText();
    if (shown.empty()) return;
    const Placement p = WorldPlacement();
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text.text = std::move(shown);
    item.text.center = p.center;
    item.text.boxSize = p.size;
    // Scales local pixels by the placement: 40 at 0.01 units per pixel gives 0.4.
    item.text.fontSize = fontSize * p.unitsPerPixel;
    item.text.rotationDeg = p.rotation;
    item.text.color = WithAlpha(color, alpha);
    item.text.align = alignment;
    item.text.bold = bold;
    list.items.push_back(std::move(item));
}

}  // namespace ryn
