// SurfaceRaster: coverage-blended lines and discs written pixel by pixel.
#include "engine/sdl/SurfaceRaster.h"

#include <algorithm>
#include <cmath>

namespace ryn {

namespace {

// Rows are a pitch apart, too far for the hardware prefetcher, so the first pixels of each row would
// wait for memory; the raster asks for the rows this far ahead while it works on the current one.
constexpr int kRowsAhead = 4;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The points with lower <= coef * x + slope * y <= upper: a band across or along a line. Per row it
// narrows an x range to the band, with the division done once per line.
class Slab final {
public:
    Slab(float coef, float slope, float lower, float upper)
        : flat_(std::abs(coef) < 1e-6f), inverse_(flat_ ? 0 : 1 / coef), slope_(slope), lower_(lower), upper_(upper) {}

    // False when the row misses the band (or nothing of [lo, hi] is left).
    bool Narrow(float y, float& lo, float& hi) const {
        const float c = slope_ * y;
        if (flat_) return c >= lower_ && c <= upper_;
        const float a = (lower_ - c) * inverse_, b = (upper_ - c) * inverse_;
        lo = std::max(lo, std::min(a, b));
        hi = std::min(hi, std::max(a, b));
        return lo <= hi;
    }

private:
    bool flat_;
    float inverse_, slope_, lower_, upper_;
};

}  // namespace

SurfaceRaster::SurfaceRaster(SDL_Surface* surface)
    : surface_(surface),
      format_(surface ? surface->format : nullptr),
      usable_(format_ && format_->BytesPerPixel == 4 && format_->Rloss == 0 && format_->Gloss == 0 &&
              format_->Bloss == 0) {
    if (!usable_) return;
    rShift_ = format_->Rshift;
    gShift_ = format_->Gshift;
    bShift_ = format_->Bshift;
    aShift_ = format_->Ashift;
    hasAlpha_ = format_->Amask != 0;
}

SurfaceRaster::Ink SurfaceRaster::MakeInk(Color c) const {
    const auto byte = [](float v) { return static_cast<int>(Clamp01(v) * 255 + 0.5f); };
    Ink ink{byte(c.r), byte(c.g), byte(c.b), byte(c.a), 0};
    ink.opaque = (Uint32(ink.r) << format_->Rshift) | (Uint32(ink.g) << format_->Gshift) |
                 (Uint32(ink.b) << format_->Bshift) | format_->Amask;
    return ink;
}

Uint32* SurfaceRaster::Row(int y) const {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
}

SDL_Rect SurfaceRaster::Clip(float x0, float y0, float x1, float y1) const {
    SDL_Rect clip;
    SDL_GetClipRect(surface_, &clip);
    const int left = std::max(clip.x, static_cast<int>(std::floor(x0)));
    const int top = std::max(clip.y, static_cast<int>(std::floor(y0)));
    const int right = std::min(clip.x + clip.w, static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(clip.y + clip.h, static_cast<int>(std::ceil(y1)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Each row visits only the x where the pixel can touch the line's rectangle (its band across and its
// extent along); coverage comes from the distance across (soft long edges) and along (square ends).
// The fully covered middle of the row needs no coverage at all and is filled directly.
void SurfaceRaster::BlendLine(const PixelLine& line) {
    if (!usable_ || (line.to - line.from).Length() < 0.01f) return;
    const LineSetup f(line, MakeInk(line.fromColor));
    const SDL_Rect box = Clip(std::min(line.from.x, line.to.x) - f.reach, std::min(line.from.y, line.to.y) - f.reach,
                              std::max(line.from.x, line.to.x) + f.reach, std::max(line.from.y, line.to.y) + f.reach);
    const float solidHalf = std::min(line.fromWidth, line.toWidth) / 2 - 0.5f;
    const Slab across(f.n.x, f.n.y, -f.reach, f.reach), along(f.dir.x, f.dir.y, -1, f.len + 1);
    const Slab solidAcross(f.n.x, f.n.y, -solidHalf, solidHalf), solidAlong(f.dir.x, f.dir.y, 0.5f, f.len - 0.5f);
    const float drift = std::abs(f.n.x) > 0.05f ? -f.n.y / f.n.x * kRowsAhead : 0;
    SDL_LockSurface(surface_);
    for (int y = box.y; y < box.y + box.h; ++y) {
        const float py = y + 0.5f - line.from.y;
        // In offsets of pixel centres from line.from.x.
        const float left = box.x + 0.5f - line.from.x, right = box.x + box.w - 0.5f - line.from.x;
        float lo = left, hi = right;
        if (!across.Narrow(py, lo, hi) || !along.Narrow(py, lo, hi)) continue;
        const auto column = [&](float offset, float round) {
            return std::clamp(static_cast<int>(round + line.from.x + offset - 0.5f), box.x, box.x + box.w);
        };
        const int x0 = column(lo, -0.5f), x1 = column(hi, 1.5f);
        if (y + kRowsAhead < box.y + box.h) {
            // Where the band will have drifted to by then.
            Uint32* ahead = Row(y + kRowsAhead);
            __builtin_prefetch(ahead + std::clamp(x0 + static_cast<int>(drift), box.x, box.x + box.w - 1), 1);
            __builtin_prefetch(ahead + std::clamp(x1 - 1 + static_cast<int>(drift), box.x, box.x + box.w - 1), 1);
        }
        float solidLo = left, solidHi = right;
        const bool solid = solidHalf > 0 && solidAcross.Narrow(py, solidLo, solidHi) &&
                           solidAlong.Narrow(py, solidLo, solidHi);
        const int s0 = solid ? std::clamp(column(solidLo, 0.999f), x0, x1) : x1;
        const int s1 = solid ? std::clamp(column(solidHi, 0.001f) + 1, s0, x1) : x1;
        LineRow(f, {y, x0, s0});
        FillRow(f, {y, s0, s1});
        LineRow(f, {y, s1, x1});
    }
    SDL_UnlockSurface(surface_);
}

SurfaceRaster::LineSetup::LineSetup(const PixelLine& l, Ink fromInk) : line(l), ink(fromInk) {
    const Vec2 d = line.to - line.from;
    len = d.Length();
    invLen = 1 / len;
    dir = d * invLen;
    n = {-dir.y, dir.x};
    reach = std::max({line.fromWidth, line.toWidth, 1.0f}) / 2 + 1;
    sameColor = line.fromColor == line.toColor;
    sameWidth = line.fromWidth == line.toWidth;
}

void SurfaceRaster::FillRow(const LineSetup& f, Span span) {
    if (span.x0 >= span.x1) return;
    Uint32* row = Row(span.y);
    if (f.sameColor && f.ink.a == 255) {
        std::fill(row + span.x0, row + span.x1, f.ink.opaque);
        return;
    }
    const float py = span.y + 0.5f - f.line.from.y;
    for (int x = span.x0; x < span.x1; ++x) {
        const float along = (x + 0.5f - f.line.from.x) * f.dir.x + py * f.dir.y;
        Blend(row + x, f.sameColor ? f.ink : MakeInk(Lerp(f.line.fromColor, f.line.toColor, Clamp01(along * f.invLen))),
              1);
    }
}

void SurfaceRaster::LineRow(const LineSetup& f, Span span) {
    if (span.x0 >= span.x1) return;
    const PixelLine& line = f.line;
    const float py = span.y + 0.5f - line.from.y, qx = span.x0 + 0.5f - line.from.x;
    float along = qx * f.dir.x + py * f.dir.y, across = qx * f.n.x + py * f.n.y;
    Uint32* row = Row(span.y);
    for (int x = span.x0; x < span.x1; ++x, along += f.dir.x, across += f.n.x) {
        const float t = Clamp01(along * f.invLen);
        const float width = f.sameWidth ? line.fromWidth : line.fromWidth + (line.toWidth - line.fromWidth) * t;
        // Under a pixel wide, a line keeps one pixel and fades instead of breaking up.
        const float coverage = Clamp01(std::max(width, 1.0f) / 2 + 0.5f - std::abs(across)) * Clamp01(along + 0.5f) *
                               Clamp01(f.len - along + 0.5f) * std::min(width, 1.0f);
        if (coverage <= 0) continue;
        Blend(row + x, f.sameColor ? f.ink : MakeInk(Lerp(line.fromColor, line.toColor, t)), coverage);
    }
}

void SurfaceRaster::BlendDisc(Vec2 center, float diameter, Color color) {
    if (!usable_ || diameter <= 0) return;
    const float r = std::max(diameter, 1.0f) / 2, fade = std::min(diameter, 1.0f);
    const SDL_Rect box = Clip(center.x - r - 1, center.y - r - 1, center.x + r + 1, center.y + r + 1);
    const Ink ink = MakeInk(color);
    const float solid = r - 0.5f;  // pixel centres this close are fully covered
    SDL_LockSurface(surface_);
    for (int y = box.y; y < box.y + box.h; ++y) {
        const float dy = y + 0.5f - center.y;
        Uint32* row = Row(y);
        if (y + kRowsAhead < box.y + box.h) {
            __builtin_prefetch(Row(y + kRowsAhead) + box.x, 1);
            __builtin_prefetch(Row(y + kRowsAhead) + box.x + box.w - 1, 1);
        }
        int s0 = box.x + box.w, s1 = s0;
        if (fade >= 1 && ink.a == 255 && std::abs(dy) < solid) {
            const float half = std::sqrt(solid * solid - dy * dy);
            s0 = std::clamp(static_cast<int>(std::ceil(center.x - half - 0.5f)), box.x, box.x + box.w);
            s1 = std::clamp(static_cast<int>(std::floor(center.x + half - 0.5f)) + 1, s0, box.x + box.w);
            std::fill(row + s0, row + s1, ink.opaque);
        }
        for (int x = box.x; x < box.x + box.w; ++x) {
            if (x == s0) x = s1;
            if (x >= box.x + box.w) break;
            const float dx = x + 0.5f - center.x;
            const float coverage = Clamp01(r + 0.5f - std::sqrt(dx * dx + dy * dy)) * fade;
            if (coverage > 0) Blend(row + x, ink, coverage);
        }
    }
    SDL_UnlockSurface(surface_);
}

}  // namespace ryn
