// FontLibrary: finds each face and weight's file on first use (mapped, or its bytes when the assets
// have no files) and opens one font object per size it is asked for.
#include "engine/sdl/FontLibrary.h"

#include <algorithm>

#include "engine/AssetSource.h"
#include "engine/Log.h"

namespace ryn {

namespace {

struct FaceFiles {
    const char* regular;
    const char* bold;       // null: the regular file made bold by FreeType
    const char* withoutIt;  // what the player misses when the regular file is missing
};

// Nanum Gothic's own bold draws stems of 0.12 em beside DejaVu Sans Bold's 0.17, so Korean bold text
// looked lighter than English; its regular file made bold by FreeType draws 0.17 em, the same weight.
FaceFiles FilesOf(FontFace face) {
    if (face == FontFace::Hangul) return {"fonts/NanumGothic.ttf", nullptr, "Hangul will not show"};
    return {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf", "texts will not show"};
}

}  // namespace

TTF_Font* FontLibrary::Get(FontFace face, bool bold, int pixelSize) {
    if (pixelSize < 1 || missing_.contains(face)) return nullptr;
    const SizeKey key{face, bold, pixelSize};
    if (auto it = sized_.find(key); it != sized_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font.get();
    }
    const FontFile* file = FileFor({face, bold});
    FontPtr font = file ? Open(key, *file) : nullptr;
    if (!font) return nullptr;
    if (sized_.size() >= kMostOpenSizes) CloseLeastUsed();
    return sized_.insert_or_assign(key, SizedFont{std::move(font), ++uses_}).first->second.font.get();
}

// Resizing flushes a font's glyph cache, which costs nothing here: no glyph is drawn with a probe.
TTF_Font* FontLibrary::Probe(FontFace face, bool bold, int pixelSize) {
    if (pixelSize < 1 || missing_.contains(face)) return nullptr;
    const FileKey fileKey{face, bold};
    if (auto it = probes_.find(fileKey); it != probes_.end()) {
        auto& [font, size] = it->second;
        if (size != pixelSize && TTF_SetFontSize(font.get(), pixelSize) != 0) return nullptr;
        size = pixelSize;
        return font.get();
    }
    const FontFile* file = FileFor(fileKey);
    FontPtr font = file ? Open({face, bold, pixelSize}, *file) : nullptr;
    if (!font) return nullptr;
    return probes_.emplace(fileKey, std::pair{std::move(font), pixelSize}).first->second.first.get();
}

std::optional<FontLibrary::Metrics> FontLibrary::MetricsOf(FontFace face, bool bold, int pixelSize) {
    TTF_Font* font = Probe(face, bold, pixelSize);
    if (!font) return std::nullopt;
    return Metrics{TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

const FontLibrary::FontFile* FontLibrary::FileFor(const FileKey& key) {
    if (auto it = files_.find(key); it != files_.end()) return &it->second;
    std::optional<FontFile> file = FindFile(key);
    if (!file) {
        missing_.insert(std::get<FontFace>(key));  // do not retry a broken file every frame
        return nullptr;
    }
    return &files_.emplace(key, std::move(*file)).first->second;
}

std::optional<FontLibrary::FontFile> FontLibrary::FindFile(const FileKey& key) const {
    const auto [face, bold] = key;
    const FaceFiles files = FilesOf(face);
    for (const char* name : {bold && files.bold ? files.bold : files.regular, files.regular}) {
        // A missing bold file falls back to the regular one made bold by FreeType.
        FontFile file{.name = name, .mapped = {}, .bytes = {}, .synthetic = bold && name == files.regular};
        if (const auto path = assets_.LocalPath(name)) file.mapped = MappedFile::Open(*path, kMaxAssetBytes);
        if (file.mapped) return file;
        RegularFileText read = assets_.Read(name, kMaxAssetBytes);
        if (read.Read()) {
            file.bytes = std::move(read.text);
            return file;
        }
        if (read.status != RegularFileText::Status::Missing || name == files.regular) {
            log_.Error("font " + file.name + " " + read.Problem() + "; " + files.withoutIt);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

FontPtr FontLibrary::Open(const SizeKey& key, const FontFile& file) {
    const int size = std::get<int>(key);
    const std::span<const std::byte> data = file.Data();
    FontPtr font(TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, size));
    if (!font) {
        log_.Error("cannot open font " + file.name + ": " + TTF_GetError());
        missing_.insert(std::get<FontFace>(key));
        return nullptr;
    }
    if (file.synthetic) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    return font;
}

void FontLibrary::CloseLeastUsed() {
    sized_.erase(std::min_element(sized_.begin(), sized_.end(),
                                  [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; }));
}

void FontLibrary::OpenFaces() {
    for (const FontFace face : {FontFace::Latin, FontFace::Hangul}) {
        for (const bool bold : {false, true}) Probe(face, bold, kProbeSize);
    }
}

FontFace FontLibrary::FaceFor(char32_t codePoint, bool bold, FontFace first) {
    const FontFace other = first == FontFace::Latin ? FontFace::Hangul : FontFace::Latin;
    for (FontFace face : {first, other}) {
        // Which glyphs a font has does not depend on its size.
        auto it = probes_.find({face, bold});
        TTF_Font* font = it != probes_.end() ? it->second.first.get() : Probe(face, bold, kProbeSize);
        if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint))) return face;
    }
    return FontFace::Latin;
}

}  // namespace ryn
