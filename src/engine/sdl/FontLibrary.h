// The game's fonts, shipped with its assets in fonts/: DejaVu Sans for Latin text and NanumGothic for
// Hangul, whose bold is its regular file made bold by FreeType, as heavy as DejaVu Sans Bold. Each face, weight and
// pixel size is a font object of its own, so the glyphs SDL_ttf renders and caches at one size are never thrown away by
// a text at another; the least recently used sizes are closed past a bound. Metrics and which face has a glyph come
// from one more font per face and weight, resized as asked, so a size no glyph is drawn at opens nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>

#include "engine/sdl/MappedFile.h"
#include "engine/sdl/SdlHandles.h"

namespace ryn {

class AssetSource;
class Log;

enum class FontFace { Latin, Hangul };

class FontLibrary final {
public:
    // Sizes open at once across every face and weight; a screen uses far fewer.
    static constexpr std::size_t kMostOpenSizes = 16;

    FontLibrary(const Log& log, const AssetSource& assets) : log_(log), assets_(assets) {}

    // The font at `pixelSize` (em height), or null when its file is missing or unreadable. The pointer
    // stays valid until kMostOpenSizes other sizes or faces have been asked for since.
    TTF_Font* Get(FontFace face, bool bold, int pixelSize);
    // The first face that has a glyph for `codePoint`, trying `first` before the other; Latin when
    // none has.
    FontFace FaceFor(char32_t codePoint, bool bold, FontFace first = FontFace::Latin);

    struct Metrics {
        int ascent = 0, descent = 0, lineSkip = 0;  // descent below the baseline, positive
    };
    // The face's line metrics at `pixelSize`, or none when its file is missing or unreadable.
    std::optional<Metrics> MetricsOf(FontFace face, bool bold, int pixelSize);

    // Opens what every text's layout reads first (each face and weight's metrics and glyph set), so a
    // program can do it while it waits for something else instead of at its first text.
    void OpenFaces();

    std::size_t OpenSizes() const { return sized_.size(); }

private:
    static constexpr int kProbeSize = 12;  // any size tells which glyphs a face has

    using FileKey = std::tuple<FontFace, bool>;
    using SizeKey = std::tuple<FontFace, bool, int>;
    // Where a face and weight's font comes from: its file on disk mapped when the assets have one, so
    // the system pages it in and shares it, else its bytes read once; either is shared by every size.
    struct FontFile {
        std::string name;
        std::optional<MappedFile> mapped;
        std::string bytes;
        bool synthetic = false;  // the regular file, made bold by FreeType

        std::span<const std::byte> Data() const { return mapped ? mapped->Bytes() : std::as_bytes(std::span(bytes)); }
    };
    struct SizedFont {
        FontPtr font;
        std::uint64_t lastUse = 0;
    };

    TTF_Font* Probe(FontFace face, bool bold, int pixelSize);
    const FontFile* FileFor(const FileKey& key);
    std::optional<FontFile> FindFile(const FileKey& key) const;
    FontPtr Open(const SizeKey& key, const FontFile& file);
    void CloseLeastUsed();

    const Log& log_;
    const AssetSource& assets_;
    std::map<FileKey, FontFile> files_;
    std::map<SizeKey, SizedFont> sized_;
    std::map<FileKey, std::pair<FontPtr, int>> probes_;  // by face and weight: the font and its size now
    std::uint64_t uses_ = 0;
    std::set<FontFace> missing_;  // faces whose file could not be read or opened: not tried again
};

}  // namespace ryn
