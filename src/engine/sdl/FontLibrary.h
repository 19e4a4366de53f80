// The game's fonts, found in the system font folders and opened once per face and weight, then set
// to the pixel size each use asks for: DejaVu Sans for Latin text and NanumGothic for Hangul.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace ryn {

class Log;

enum class FontFace { Latin, Hangul };

class FontLibrary final {
public:
    // Folders searched (recursively) for the font files; SystemFontFolders() when empty.
    explicit FontLibrary(const Log& log, const std::vector<std::filesystem::path>& folders = {});

    static std::vector<std::filesystem::path> SystemFontFolders();

    // The font at `pixelSize` (em height), or null when its file is missing or unreadable. The same font
    // object serves every size of its face and weight: the pointer holds this size until the next Get
    // of that face and weight at another size.
    TTF_Font* Get(FontFace face, bool bold, int pixelSize);
    // The first face that has a glyph for `codePoint`, Latin when none has.
    FontFace FaceFor(char32_t codePoint, bool bold, int pixelSize);
    bool HasFace(FontFace face) const;

private:
    struct FaceFiles {
        std::filesystem::path regular, bold;
    };
    using Key = std::tuple<FontFace, bool>;
    struct Open {
        FontPtr font;
        int pixelSize;
    };

    void FindFiles(const std::vector<std::filesystem::path>& folders);
    TTF_Font* OpenFont(const Key& key, int pixelSize);

    const Log& log_;
    std::map<FontFace, FaceFiles> files_;
    std::map<Key, Open> open_;
};

}  // namespace ryn
