// TextRasterizer: UTF-8 decoding, font runs, word wrap and alignment into one image.
#include "engine/sdl/TextRasterizer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/sdl/FontLibrary.h"

namespace ryn {

namespace {

// Decodes the code point at `i` and moves `i` past it; a malformed sequence reads as U+FFFD.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const int extra = lead < 0x80             ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// The font is borrowed from the FontLibrary, not owned. The width is filled in by Shape once the
// text is complete, and Render later advances by it.
struct Run {
    std::string text;
    TTF_Font* font;
    int width = 0;
};

struct Line {
    std::vector<Run> runs;
    int width = 0;
};

class Layout {
public:
    Layout(FontLibrary& fonts, TextRasterizer::LineWidths& widths, const TextLayoutKey& key)
        : fonts_(fonts), widths_(widths), key_(key), first_(FirstFace()) {}

    // Splits into runs of one font; spaces stay with the run they are in so runs stay long.
    Line Shape(const std::string& text) {
        Line line;
        FontFace current = FontFace::Latin;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t start = i;
            const char32_t cp = NextCodePoint(text, i);
            const FontFace face = (cp == U' ' && !line.runs.empty()) ? current : fonts_.FaceFor(cp, key_.bold, first_);
            TTF_Font* font = fonts_.Get(face, key_.bold, key_.pixelSize);
            if (!font) continue;
            if (line.runs.empty() || face != current) line.runs.push_back({{}, font, 0});
            line.runs.back().text.append(text, start, i - start);
            current = face;
        }
        for (Run& run : line.runs) {
            int h = 0;
            if (TTF_SizeUTF8(run.font, run.text.c_str(), &run.width, &h) != 0) run.width = 0;
            line.width += run.width;
        }
        return line;
    }

    const TextLayoutKey& Key() const { return key_; }

    int Measure(const std::string& text) {
        const TextRasterizer::LineWidths::Style style{key_.pixelSize, key_.bold, first_};
        if (const int known = widths_.Find(text, style); known >= 0) return known;
        const int width = Shape(text).width;
        widths_.Remember(text, style, width);
        return width;
    }

    // The longest start of `text` no wider than `width`, cut between characters.
    std::string FittingStart(const std::string& text, int width) {
        // No glyph advances less than a pixel, so no more than `width` characters can fit.
        std::vector<std::size_t> ends{0};  // byte offset after each character
        for (std::size_t i = 0; i < text.size() && ends.size() <= static_cast<std::size_t>(width);) {
            NextCodePoint(text, i);
            ends.push_back(i);
        }
        std::size_t fits = 0, spills = ends.size();  // counts of characters
        while (spills - fits > 1) {
            const std::size_t middle = fits + (spills - fits) / 2;
            (Measure(text.substr(0, ends[middle])) <= width ? fits : spills) = middle;
        }
        return text.substr(0, ends[fits]);
    }

    // Greedy word wrap, up to `most` lines; a single word wider than the limit keeps its own line.
    std::vector<std::string> Wrap(const std::string& paragraph, std::size_t most) {
        if (key_.wrapWidth <= 0) return {paragraph};
        std::vector<std::string> lines;
        std::string current;
        std::size_t pos = 0;
        while (pos <= paragraph.size() && lines.size() < most) {
            std::size_t space = paragraph.find(' ', pos);
            if (space == std::string::npos) space = paragraph.size();
            const std::string word = paragraph.substr(pos, space - pos);
            const std::string candidate = current.empty() ? word : current + " " + word;
            if (!current.empty() && Measure(candidate) > key_.wrapWidth) {
                lines.push_back(current);
                current = word;
            } else {
                current = candidate;
            }
            pos = space + 1;
        }
        if (lines.size() < most) lines.push_back(current);
        return lines;
    }

private:
    // A text with Hangul in it takes its Latin letters and digits from the Hangul face too, so none of
    // its lines mixes two faces' weights (DejaVu Sans draws heavier than Nanum Gothic at one weight).
    FontFace FirstFace() const {
        for (std::size_t i = 0; i < key_.text.size();) {
            if (fonts_.FaceFor(NextCodePoint(key_.text, i), key_.bold) == FontFace::Hangul) return FontFace::Hangul;
        }
        return FontFace::Latin;
    }

    FontLibrary& fonts_;
    TextRasterizer::LineWidths& widths_;
    const TextLayoutKey& key_;
    FontFace first_;
};

struct LineMetrics {
    int ascent = 0, height = 0, skip = 0;
};

// Metrics that fit every face, so a line with Hangul is not clipped and lines keep one spacing.
LineMetrics MetricsFor(FontLibrary& fonts, const TextLayoutKey& key) {
    LineMetrics m;
    int descent = 0;
    for (FontFace face : {FontFace::Latin, FontFace::Hangul}) {
        const std::optional<FontLibrary::Metrics> metrics = fonts.MetricsOf(face, key.bold, key.pixelSize);
        if (!metrics) continue;
        m.ascent = std::max(m.ascent, metrics->ascent);
        descent = std::max(descent, metrics->descent);
        m.skip = std::max(m.skip, metrics->lineSkip);
    }
    m.height = m.ascent + descent;
    m.skip = std::max(m.skip, m.height);
    return m;
}

// Returns at least one entry, and a trailing newline adds an empty one: "a\n" gives "a" and "".
std::vector<std::string> SplitParagraphs(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (std::size_t nl; (nl = text.find('\n', pos)) != std::string::npos; pos = nl + 1)
        out.push_back(text.substr(pos, nl - pos));
    out.push_back(text.substr(pos));
    return out;
}

void DrawRun(SDL_Surface* target, const Run& run, int x, int y, int lineAscent, SDL_Color color) {
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), color));
    if (!glyphs) return;
    SDL_Rect at{x, y + lineAscent - TTF_FontAscent(run.font), glyphs->w, glyphs->h};
    // Runs never overlap, and each lands on pixels of the text colour with no alpha, where blending
    // its pixels (the text colour with coverage in alpha) gives them unchanged: a plain copy is the same.
    SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(glyphs.get(), nullptr, target, &at);
}

// The image is as wide as its widest line, so the offset is not negative: a line of 40 in an image
// of 100 starts at 0, 30 or 60.
int AlignedX(TextAlign align, int lineWidth, int imageWidth) {
    switch (align) {
        case TextAlign::Left: return 0;
        case TextAlign::Center: return (imageWidth - lineWidth) / 2;
        case TextAlign::Right: return imageWidth - lineWidth;
    }
    return 0;
}

// What a layout keeps: how many lines, and how wide each may be (0: any width).
struct Bounds {
    std::size_t lines = std::numeric_limits<std::size_t>::max();
    int width = 0;
};

// The lines a box of the key's size shows: those that fit its height, at least one, none wider than it.
Bounds BoxBounds(const TextLayoutKey& key, const LineMetrics& metrics) {
    Bounds bounds{.width = key.wrapWidth};
    if (key.boxHeight > 0) {
        bounds.lines = 1 + static_cast<std::size_t>(std::max(0, key.boxHeight - metrics.height) / metrics.skip);
    }
    return bounds;
}

std::vector<Line> LayOut(Layout& layout, const Bounds& bounds = {}) {
    const TextLayoutKey& key = layout.Key();
    std::vector<Line> lines;
    for (const std::string& paragraph : SplitParagraphs(key.text)) {
        for (const std::string& text : layout.Wrap(paragraph, bounds.lines - lines.size())) {
            lines.push_back(layout.Shape(bounds.width > 0 && layout.Measure(text) > bounds.width
                                             ? layout.FittingStart(text, bounds.width)
                                             : text));
        }
        if (lines.size() >= bounds.lines) break;
    }
    return lines;
}

// Every line's width, laid out whole: measured only, never shaped for drawing.
std::vector<int> LineWidthsOf(Layout& layout) {
    std::vector<int> widths;
    for (const std::string& paragraph : SplitParagraphs(layout.Key().text)) {
        for (const std::string& text : layout.Wrap(paragraph, std::numeric_limits<std::size_t>::max()))
            widths.push_back(layout.Measure(text));
    }
    return widths;
}

int WidestLine(const std::vector<Line>& lines) {
    // Starts at 1 so that text made only of blank lines still gets an image with a valid width.
    int width = 1;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

// Needs at least one line, since lines - 1 would wrap around at zero; LayOut guarantees it. The
// last line adds its full height instead of a skip.
int HeightOf(const LineMetrics& metrics, std::size_t lines) {
    return metrics.skip * static_cast<int>(lines - 1) + metrics.height;
}

}  // namespace

int TextRasterizer::LineWidths::Find(const std::string& text, const Style& style) const {
    const auto it = widths_.find({text, style});
    return it == widths_.end() ? -1 : it->second;
}

void TextRasterizer::LineWidths::Remember(const std::string& text, const Style& style, int width) {
    if (widths_.size() >= kMostRemembered) widths_.clear();
    widths_.emplace(std::pair{text, style}, width);
}

TextExtent TextRasterizer::Measure(const TextLayoutKey& key) {
    if (key.text.empty() || key.pixelSize < 1) return {};
    const LineMetrics metrics = MetricsFor(fonts_, key);
    if (metrics.height == 0) return {};
    Layout layout(fonts_, widths_, key);
    const std::vector<int> widths = LineWidthsOf(layout);
    return {std::max(1, *std::max_element(widths.begin(), widths.end())), HeightOf(metrics, widths.size()),
            static_cast<int>(widths.size())};
}

SurfacePtr TextRasterizer::Render(const TextLayoutKey& key) {
    if (key.text.empty() || key.pixelSize < 1) return nullptr;
    const LineMetrics metrics = MetricsFor(fonts_, key);
    if (metrics.height == 0) return nullptr;
    Layout layout(fonts_, widths_, key);
    const std::vector<Line> lines = LayOut(layout, BoxBounds(key, metrics));

    const int width = WidestLine(lines);
    const int height = HeightOf(metrics, lines.size());
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image) return nullptr;
    // Transparent text colour, so blending glyph edges onto it keeps their colour instead of darkening them.
    const SDL_Color color{key.r, key.g, key.b, 255};
    SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, color.r, color.g, color.b, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = AlignedX(key.align, lines[i].width, width);
        const int y = metrics.skip * static_cast<int>(i);
        for (const Run& run : lines[i].runs) {
            DrawRun(image.get(), run, x, y, metrics.ascent, color);
            x += run.width;
        }
    }
    return image;
}

}  // namespace ryn
