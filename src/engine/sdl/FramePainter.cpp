// FramePainter: draws each draw-list item, shapes and texts from cached textures, lines through LinePainter.
#include "engine/sdl/FramePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/DrawListCompare.h"
#include "engine/sdl/TexturedQuad.h"
#include "engine/sdl/VisibleItems.h"

namespace ryn {

namespace {

int Px(float v) { return static_cast<int>(std::lround(v)); }

bool AxisAligned(float degrees) { return std::abs(std::remainder(degrees, 90.0f)) < 0.01f; }

MaskShape MaskFor(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::RoundedRect: return MaskShape::RoundedRect;
        case ShapeKind::Circle: return MaskShape::Ellipse;
        case ShapeKind::Ring: return MaskShape::Ring;
        case ShapeKind::Triangle: return MaskShape::Triangle;
        case ShapeKind::Rect:
        case ShapeKind::Sprite: break;
    }
    return MaskShape::Rect;
}

}  // namespace

FramePainter::FramePainter(SDL_Renderer* renderer, FontLibrary& fonts, const Log& log, const AssetSource& assets,
                           bool keepLayer)
    : renderer_(renderer),
      rasterizer_(fonts),
      masks_(renderer),
      lines_(renderer, masks_),
      sprites_(renderer, assets, log),
      keepLayer_(keepLayer),
      layer_(renderer) {}

void FramePainter::Paint(const DrawList& frame, int pixelWidth, int pixelHeight, SDL_Surface* softwareTarget) {
    map_ = ScreenMapping::For(frame, pixelWidth, pixelHeight);
    view_ = ViewOf(frame, static_cast<float>(pixelWidth) / static_cast<float>(std::max(pixelHeight, 1)));
    softwareTarget_ = softwareTarget;
    SurfaceRaster raster(softwareTarget);
    fromLayer_ = StartFromLayer(frame, pixelWidth, pixelHeight, softwareTarget, raster);
    PaintItems(frame, fromLayer_, frame.items.size(), raster);
    if (keepLayer_) {
        previous_.background = frame.background;
        previous_.cameraCenter = frame.cameraCenter;
        previous_.cameraHeight = frame.cameraHeight;
        previous_.items = frame.items;
    }
    EndFrame();
}

// Either restores the layer, when this frame begins with the items it holds, or clears and paints
// the items that stayed the same since the last frame, keeping them as the new layer. Returns how
// many leading items are on screen by then.
std::size_t FramePainter::StartFromLayer(const DrawList& frame, int pixelWidth, int pixelHeight,
                                         SDL_Surface* softwareTarget, SurfaceRaster& raster) {
    if (!keepLayer_) {
        Clear(frame.background);
        return 0;
    }
    const std::size_t held = layerFrame_.items.size();
    if (held > 0 && SameView(frame, layerFrame_) && CommonPrefix(frame.items, layerFrame_.items) == held &&
        layer_.Restore(pixelWidth, pixelHeight, softwareTarget)) {
        return held;
    }
    layerFrame_.items.clear();
    const std::size_t still = SameView(frame, previous_) ? CommonPrefix(frame.items, previous_.items) : 0;
    if (still < kMinLayerItems || !layer_.BeginCapture(pixelWidth, pixelHeight, softwareTarget)) {
        layer_.Drop();
        Clear(frame.background);
        return 0;
    }
    Clear(frame.background);
    PaintItems(frame, 0, still, raster);
    layer_.EndCapture(softwareTarget);
    layerFrame_ = previous_;
    layerFrame_.items.resize(still);
    layerCacheFrame_ = texts_.Frame();  // the three caches end their frames together, so one count serves
    return still;
}

void FramePainter::Clear(Color background) {
    const SDL_Color bg = ToSdlColor(background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FramePainter::PaintItems(const DrawList& frame, std::size_t from, std::size_t to, SurfaceRaster& raster) {
    for (std::size_t i = from; i < to; ++i) {
        const DrawItem& item = frame.items[i];
        // Parked pop-ups lie off screen; painting them would still make their textures.
        if (!IsVisible(item, view_)) continue;
        switch (item.kind) {
            case DrawItem::Kind::Shape: PaintShape(item.shape); break;
            case DrawItem::Kind::Text: PaintText(item.text); break;
            case DrawItem::Kind::Line: lines_.Paint(item.line, map_, softwareTarget_ ? &raster : nullptr); break;
        }
    }
}

// The textures the layer's items were painted with stay cached while the layer shows them, so the
// frame that paints them again does not have to make them anew.
void FramePainter::EndFrame() {
    const bool layerShown = !layerFrame_.items.empty();
    masks_.EndFrame(layerShown ? layerCacheFrame_ : FrameTextureCache<TextLayoutKey>::kNoFrame);
    sprites_.EndFrame(layerShown ? layerCacheFrame_ : FrameTextureCache<TextLayoutKey>::kNoFrame);
    texts_.EndFrame(layerShown ? layerCacheFrame_ : FrameTextureCache<TextLayoutKey>::kNoFrame);
}

void FramePainter::PaintShape(const ShapeItem& shape) {
    const Vec2 size{map_.Length(shape.size.x), map_.Length(shape.size.y)};
    if (shape.color.a <= 0 || size.x <= 0 || size.y <= 0) return;
    const Vec2 center = map_.ToPixels(shape.center);
    if (shape.kind == ShapeKind::Sprite) {
        if (SDL_Texture* sprite = sprites_.Get(shape.sprite)) {
            DrawTexturedQuad(renderer_, sprite, {center, size, shape.rotationDeg}, ToSdlColor(shape.color));
            return;
        }
    }
    if (shape.kind == ShapeKind::Rect || shape.kind == ShapeKind::Sprite) {
        if (AxisAligned(shape.rotationDeg)) {
            // Quarter turns swap the sides; a plain fill is much faster than a textured quad.
            const bool turned = std::abs(std::remainder(shape.rotationDeg, 180.0f)) > 45.0f;
            const Vec2 s = turned ? Vec2{size.y, size.x} : size;
            const SDL_Color c = ToSdlColor(shape.color);
            const SDL_Rect r{Px(center.x - s.x / 2), Px(center.y - s.y / 2), Px(s.x), Px(s.y)};
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            // An opaque fill blended or copied gives the same pixels; the copy is a plain memory fill.
            if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &r);
            if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return;
        }
    }
    PaintMaskShape(shape, center, size);
}

void FramePainter::PaintMaskShape(const ShapeItem& shape, Vec2 center, Vec2 size) {
    const MaskRecipe recipe{MaskFor(shape.kind), std::max(1, Px(size.x)), std::max(1, Px(size.y)),
                        Px(map_.Length(shape.cornerRadius)), Px(map_.Length(shape.ringThickness)),
                        MaskRecipe::QuarterDegrees(shape.rotationDeg)};
    const SDL_Color color = ToSdlColor(shape.color);
    SDL_Texture* texture = masks_.Get(recipe, color);
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    DrawTexturedQuad(renderer_, texture, {center, {float(w), float(h)}, 0}, AlphaOnly(color));
}

void FramePainter::PaintText(const TextItem& text) {
    if (text.color.a <= 0 || text.text.empty()) return;
    const SDL_Color color = ToSdlColor(text.color);
    TextLayoutKey key{text.text, Px(map_.Length(text.fontSize)), std::max(0, Px(map_.Length(text.boxSize.x))),
                      std::max(0, Px(map_.Length(text.boxSize.y))), text.align, text.bold, color.r, color.g, color.b};
    SDL_Texture* texture = FittedTexture(key);
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Placed in its box by the alignment, centred vertically, turned about the box centre.
    const float boxWidth = map_.Length(text.boxSize.x);
    const float shift = text.align == TextAlign::Left    ? (w - boxWidth) / 2
                        : text.align == TextAlign::Right ? (boxWidth - w) / 2
                                                         : 0;
    const float rad = text.rotationDeg * kDegToRad;
    const Vec2 boxCenter = map_.ToPixels(text.center);
    const Vec2 center{boxCenter.x + shift * std::cos(rad), boxCenter.y - shift * std::sin(rad)};
    DrawTexturedQuad(renderer_, texture, {center, {float(w), float(h)}, text.rotationDeg}, AlphaOnly(color));
}

// The text's image at the asked size when it fits its box, which is the common case; else at the size
// that fits, found once per text and box. Sizes are chosen by measuring, never by drawing: a text far
// too long for its box is drawn only as far as the box shows.
SDL_Texture* FramePainter::FittedTexture(TextLayoutKey& key) {
    constexpr std::size_t kRemembered = 2048;  // changing texts (counters) must not pile up
    if (const auto known = fittedSizes_.find(key); known != fittedSizes_.end()) {
        key.pixelSize = known->second;
        return TextTexture(key);
    }
    const int size = key.wrapWidth > 0 ? FittedPixelSize(key) : key.pixelSize;
    if (fittedSizes_.size() >= kRemembered) fittedSizes_.clear();
    fittedSizes_.emplace(key, size);
    key.pixelSize = size;
    return TextTexture(key);
}

// The asked size when the text fits its box. Too wide (a word longer than the box) or, over several
// lines, too tall: the largest smaller size that fits, rewrapped. A single line in a tight box keeps its size: it overlaps the box edge a little but is
// not cut. Searched by halving, since a text that just spills onto a second line fits on one at a size
// only a little smaller, and a guess from the spilled height falls far below it.
int FramePainter::FittedPixelSize(const TextLayoutKey& key) {
    constexpr int kSmallest = 6;
    TextLayoutKey trial = key;
    const auto fits = [&](int size) {
        trial.pixelSize = size;
        const TextExtent extent = rasterizer_.Measure(trial);
        const bool wide = extent.width > trial.wrapWidth;
        const bool tall = key.boxHeight > 0 && extent.lines > 1 && extent.height > key.boxHeight;
        return !wide && !tall;
    };
    if (fits(key.pixelSize)) return key.pixelSize;
    int fitting = kSmallest;  // drawn at this size even when nothing fits
    int spilling = key.pixelSize;
    while (spilling - fitting > 1) {
        const int middle = fitting + (spilling - fitting) / 2;
        (fits(middle) ? fitting : spilling) = middle;
    }
    return std::min(fitting, key.pixelSize);
}

SDL_Texture* FramePainter::TextTexture(const TextLayoutKey& key) {
    return texts_.Get(key, [&]() -> TexturePtr {
        SurfacePtr image = rasterizer_.Render(key);
        if (!image) return nullptr;
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, image.get()));
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);  // smooth when turned
        return texture;
    });
}

}  // namespace ryn
