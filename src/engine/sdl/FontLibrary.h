// The game's fonts, shipped with its assets in fonts/ and opened once per face and weight, then set
// to the pixel size each use asks for: DejaVu Sans for Latin text and NanumGothic for Hangul.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/sdl/SdlHandles.h"

namespace ryn {

class AssetSource;
class Log;

enum class FontFace { Latin, Hangul };

class FontLibrary final {
public:
    FontLibrary(const Log& log, const AssetSource& assets) : log_(log), assets_(assets) {}

    // The font at `pixelSize` (em height), or null when its file is missing or unreadable. The same font
    // object serves every size of its face and weight: the pointer holds this size until the next Get
    // of that face and weight at another size.
    TTF_Font* Get(FontFace face, bool bold, int pixelSize);
    // The first face that has a glyph for `codePoint`, Latin when none has.
    FontFace FaceFor(char32_t codePoint, bool bold, int pixelSize);

private:
    using Key = std::tuple<FontFace, bool>;
    struct Open {
        std::string bytes;  // the font reads its file from here as long as it is open
        FontPtr font;
        int pixelSize = 0;
    };

    TTF_Font* OpenFont(const Key& key, int pixelSize);

    const Log& log_;
    const AssetSource& assets_;
    std::map<Key, Open> open_;
    std::set<FontFace> missing_;  // faces whose file could not be read or opened: not tried again
};

}  // namespace ryn
