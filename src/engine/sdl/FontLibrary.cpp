// FontLibrary: finds each face and weight's file on first use (by path, or its bytes when the assets
// have no files) and opens one font object per size it is asked for.
#include "engine/sdl/FontLibrary.h"

#include <algorithm>
#include <system_error>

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

bool IsRegularFile(const std::optional<std::filesystem::path>& path) {
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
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
    return file ? Open(key, *file) : nullptr;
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
    for (const char* name : {bold ? files.bold : files.regular, files.regular}) {
        // A missing bold file falls back to the regular one made bold by FreeType.
        FontFile file{
            .name = name, .path = assets_.LocalPath(name), .bytes = {}, .synthetic = bold && name == files.regular};
        if (IsRegularFile(file.path)) return file;
        file.path.reset();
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

TTF_Font* FontLibrary::Open(const SizeKey& key, const FontFile& file) {
    const int size = std::get<int>(key);
    FontPtr font(file.path ? TTF_OpenFont(file.path->c_str(), size)
                           : TTF_OpenFontRW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())),
                                            1, size));
    if (!font) {
        log_.Error("cannot open font " + file.name + ": " + TTF_GetError());
        missing_.insert(std::get<FontFace>(key));
        return nullptr;
    }
    if (file.synthetic) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    if (sized_.size() >= kMostOpenSizes) CloseLeastUsed();
    return sized_.insert_or_assign(key, SizedFont{std::move(font), ++uses_}).first->second.font.get();
}

void FontLibrary::CloseLeastUsed() {
    sized_.erase(std::min_element(sized_.begin(), sized_.end(),
                                  [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; }));
}

FontFace FontLibrary::FaceFor(char32_t codePoint, bool bold, int pixelSize) {
    for (FontFace face : {FontFace::Latin, FontFace::Hangul}) {
        TTF_Font* font = Get(face, bold, pixelSize);
        if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint))) return face;
    }
    return FontFace::Latin;
}

}  // namespace ryn
