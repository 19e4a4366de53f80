// Lays a UTF-8 text out into an image: lines broken at '\n' and wrapped at a width, each line split
// into runs of one font (Latin or Hangul) so mixed English and Korean show (a text with Hangul takes
// every glyph the Hangul face has from it), lines aligned left, centre or right, in one colour with
// coverage in alpha. The image never holds more than the text's box shows, so a runaway text costs no
// more memory than a box full of text.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlHandles.h"

namespace ryn {

struct TextLayoutKey {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;  // pixels; 0 means no wrapping. Render cuts a line still wider than this
    int boxHeight = 0;  // pixels; Render keeps the lines that fit (at least one). 0 means no bound
    TextAlign align = TextAlign::Center;
    bool bold = false;
    std::uint8_t r = 255, g = 255, b = 255;
    auto operator<=>(const TextLayoutKey&) const = default;
};

// The size a text's image would have, and its number of lines.
struct TextExtent {
    int width = 0, height = 0, lines = 0;
};

class TextRasterizer final {
public:
    explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts) {}

    // Lays the whole text out without drawing it, whatever its box shows.
    TextExtent Measure(const TextLayoutKey& key);

    // Null for an empty text or when no font is available.
    SurfacePtr Render(const TextLayoutKey& key);

    // The width of one line of text at a size, weight and first face, shaped once: wrapping measures
    // the same words again and again, and fitting a text to its box lays it out before drawing it.
    class LineWidths final {
    public:
        struct Style {
            int pixelSize = 0;
            bool bold = false;
            FontFace first = FontFace::Latin;
            auto operator<=>(const Style&) const = default;
        };
        int Find(const std::string& text, const Style& style) const;
        void Remember(const std::string& text, const Style& style, int width);

    private:
        static constexpr std::size_t kMostRemembered = 4096;  // changing texts (counters) must not pile up
        std::map<std::pair<std::string, Style>, int> widths_;
    };

private:
    FontLibrary& fonts_;
    LineWidths widths_;
};

}  // namespace ryn
