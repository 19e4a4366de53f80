// FontLibrary: reads each face and weight's file from the assets on first use and opens it from
// memory. Opening parses the whole file (several megabytes for Hangul); setting another size only rescales.
#include "engine/sdl/FontLibrary.h"

#include "engine/AssetSource.h"
#include "engine/Log.h"

namespace ryn {

namespace {

struct FaceFiles {
    const char* regular;
    const char* bold;
    const char* withoutIt;  // what the player misses when the regular file is missing
};

FaceFiles FilesOf(FontFace face) {
    if (face == FontFace::Hangul) return {"fonts/NanumGothic.ttf", "fonts/NanumGothicBold.ttf", "Hangul will not show"};
    return {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf", "texts will not show"};
}

}  // namespace

TTF_Font* FontLibrary::Get(FontFace face, bool bold, int pixelSize) {
    if (pixelSize < 1 || missing_.contains(face)) return nullptr;
    const Key key{face, bold};
    auto it = open_.find(key);
    if (it == open_.end()) return OpenFont(key, pixelSize);
    Open& open = it->second;
    if (open.pixelSize != pixelSize) {
        if (TTF_SetFontSize(open.font.get(), pixelSize) != 0) return nullptr;
        open.pixelSize = pixelSize;
    }
    return open.font.get();
}

TTF_Font* FontLibrary::OpenFont(const Key& key, int size) {
    const auto [face, bold] = key;
    const FaceFiles files = FilesOf(face);
    RegularFileText file = assets_.Read(bold ? files.bold : files.regular, kMaxAssetBytes);
    // A missing bold file falls back to the regular one made bold by FreeType.
    const bool synthetic = bold && file.status == RegularFileText::Status::Missing;
    if (synthetic) file = assets_.Read(files.regular, kMaxAssetBytes);
    const char* name = bold && !synthetic ? files.bold : files.regular;
    if (!file.Read()) {
        log_.Error(std::string("font ") + name + " " + file.Problem() + "; " + files.withoutIt);
        missing_.insert(face);  // do not retry a broken file every frame
        return nullptr;
    }
    Open& open = open_[key];
    open.bytes = std::move(file.text);
    open.font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(open.bytes.data(), static_cast<int>(open.bytes.size())), 1, size));
    if (!open.font) {
        log_.Error(std::string("cannot open font ") + name + ": " + TTF_GetError());
        open_.erase(key);
        missing_.insert(face);
        return nullptr;
    }
    if (synthetic) TTF_SetFontStyle(open.font.get(), TTF_STYLE_BOLD);
    open.pixelSize = size;
    return open.font.get();
}

FontFace FontLibrary::FaceFor(char32_t codePoint, bool bold, int pixelSize) {
    for (FontFace face : {FontFace::Latin, FontFace::Hangul}) {
        TTF_Font* font = Get(face, bold, pixelSize);
        if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint))) return face;
    }
    return FontFace::Latin;
}

}  // namespace ryn
