// FontLibrary: finds the font files once and opens each face and weight on first use. Opening parses the
// whole file (several megabytes for Hangul); setting another size only rescales.
#include "engine/sdl/FontLibrary.h"

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace ryn {

namespace fs = std::filesystem;

namespace {

struct WantedFile {
    FontFace face;
    bool bold;
    const char* name;
};

constexpr WantedFile kWanted[] = {
    {FontFace::Latin, false, "DejaVuSans.ttf"},
    {FontFace::Latin, true, "DejaVuSans-Bold.ttf"},
    {FontFace::Hangul, false, "NanumGothic.ttf"},
    {FontFace::Hangul, true, "NanumGothicBold.ttf"},
};

}  // namespace

FontLibrary::FontLibrary(const Log& log, const std::vector<fs::path>& folders) : log_(log) {
    FindFiles(folders.empty() ? SystemFontFolders() : folders);
    if (!HasFace(FontFace::Latin)) log_.Error("font DejaVuSans.ttf not found; texts will not show");
    if (!HasFace(FontFace::Hangul)) log_.Warning("font NanumGothic.ttf not found; Hangul will not show");
}

std::vector<fs::path> FontLibrary::SystemFontFolders() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"};
    if (const char* data = std::getenv("XDG_DATA_HOME")) folders.push_back(fs::path(data) / "fonts");
    if (const char* home = std::getenv("HOME")) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    return folders;
}

void FontLibrary::FindFiles(const std::vector<fs::path>& folders) {
    std::size_t found = 0;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        // The walk ends once every wanted file is found: a system may hold thousands of fonts.
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end && found < std::size(kWanted); it.increment(ec)) {
            const std::string name = it->path().filename().string();
            for (const WantedFile& wanted : kWanted) {
                if (name != wanted.name) continue;
                fs::path& slot = wanted.bold ? files_[wanted.face].bold : files_[wanted.face].regular;
                if (!slot.empty()) continue;
                slot = it->path();
                ++found;
            }
        }
    }
}

bool FontLibrary::HasFace(FontFace face) const {
    const auto it = files_.find(face);
    return it != files_.end() && !it->second.regular.empty();
}

TTF_Font* FontLibrary::Get(FontFace face, bool bold, int pixelSize) {
    if (pixelSize < 1 || !HasFace(face)) return nullptr;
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
    const FaceFiles& files = files_.at(face);
    // A missing bold file falls back to the regular one made bold by FreeType.
    const bool synthetic = bold && files.bold.empty();
    const fs::path& file = bold && !synthetic ? files.bold : files.regular;
    FontPtr font(TTF_OpenFont(file.c_str(), size));
    if (!font) {
        log_.Error("cannot open font " + file.string() + ": " + TTF_GetError());
        files_.erase(face);  // do not retry a broken file every frame
        return nullptr;
    }
    if (synthetic) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    TTF_Font* raw = font.get();
    open_.emplace(key, Open{std::move(font), size});
    return raw;
}

FontFace FontLibrary::FaceFor(char32_t codePoint, bool bold, int pixelSize) {
    for (FontFace face : {FontFace::Latin, FontFace::Hangul}) {
        TTF_Font* font = Get(face, bold, pixelSize);
        if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint))) return face;
    }
    return FontFace::Latin;
}

}  // namespace ryn
