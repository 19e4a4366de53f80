// FramePainter: draws each draw-list item, shapes and texts from cached textures, lines through LinePainter.
#include "engine/sdl/FramePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/DrawListCompare.h"
#include "engine/sdl/VisibleItems.h"

namespace ryn {

namespace {

int Px(float v) { return static_cast<int>(std::lround(v)); }

// The layout of a text at the size it asks for, in the pixels of `map`.
TextLayoutKey KeyOf(const TextItem& text, const ScreenMapping& map) {
    const SDL_Color color = ToSdlColor(text.color);
    return {text.text,
            Px(map.Length(text.fontSize)),
            std::max(0, Px(map.Length(text.boxSize.x))),
            std::max(0, Px(map.Length(text.boxSize.y))),
            text.align,
            text.bold,
            color.r,
            color.g,
            color.b};
}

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
      masks_(renderer, kMostMaskPixels),
      lines_(renderer, masks_),
      sprites_(renderer, assets, log),
      texts_(120, kMostTextPixels),
      keepLayer_(keepLayer),
      layer_(renderer) {}

void FramePainter::Paint(const DrawList& frame, int pixelWidth, int pixelHeight, SDL_Surface* softwareTarget) {
    map_ = ScreenMapping::For(frame, pixelWidth, pixelHeight);
    view_ = ViewOf(frame, static_cast<float>(pixelWidth) / static_cast<float>(std::max(pixelHeight, 1)));
    softwareTarget_ = softwareTarget;
    SurfaceRaster raster(softwareTarget);
    bounds_.clear();
    for (const DrawItem& item : frame.items) bounds_.push_back(Bounds(item));
    if (!PaintChanged(frame, pixelWidth, pixelHeight, raster)) PaintWhole(frame, pixelWidth, pixelHeight, raster);
    if (keepLayer_) {
        previous_.background = frame.background;
        previous_.cameraCenter = frame.cameraCenter;
        previous_.cameraHeight = frame.cameraHeight;
        previous_.items = frame.items;
        std::swap(previousBounds_, bounds_);
        screen_ = softwareTarget;
    }
    EndFrame();
}

void FramePainter::PaintWhole(const DrawList& frame, int pixelWidth, int pixelHeight, SurfaceRaster& raster) {
    fromLayer_ = StartFromLayer(frame, pixelWidth, pixelHeight, softwareTarget_, raster);
    PaintItems(frame, fromLayer_, frame.items.size(), raster);
    changed_.assign(1, SDL_Rect{0, 0, pixelWidth, pixelHeight});
}

// The target still shows the last frame, so only the pixels of items that changed are painted again:
// each changed rectangle is cleared and every item over it painted, clipped to it.
bool FramePainter::PaintChanged(const DrawList& frame, int pixelWidth, int pixelHeight, SurfaceRaster& raster) {
    if (!keepLayer_ || !softwareTarget_ || screen_ != softwareTarget_ || !SameView(frame, previous_) ||
        softwareTarget_->w != pixelWidth || softwareTarget_->h != pixelHeight) {
        return false;
    }
    ChangedArea area({0, 0, pixelWidth, pixelHeight});
    AddChanges(frame, area);
    if (area.Pixels() * 100 > kMostChangedPercent * pixelWidth * pixelHeight) return false;
    for (const SDL_Rect& rect : area.Rects()) PaintInside(frame, rect, raster);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
    SDL_SetClipRect(softwareTarget_, nullptr);
    fromLayer_ = 0;
    changed_ = area.Rects();
    return true;
}

// The rectangles of the items that differ from the last frame's, both where they were and where they are.
void FramePainter::AddChanges(const DrawList& frame, ChangedArea& area) const {
    const std::vector<DrawItem>& now = frame.items;
    const std::vector<DrawItem>& before = previous_.items;
    const std::size_t prefix = CommonPrefix(now, before);
    const std::size_t suffix = CommonSuffix(now, before, prefix);
    if (now.size() == before.size()) {
        for (std::size_t i = prefix; i < now.size() - suffix; ++i) {
            if (SameItem(now[i], before[i])) continue;
            area.Add(bounds_[i]);
            area.Add(previousBounds_[i]);
        }
        return;
    }
    for (std::size_t i = prefix; i < before.size() - suffix; ++i) area.Add(previousBounds_[i]);
    for (std::size_t i = prefix; i < now.size() - suffix; ++i) area.Add(bounds_[i]);
}

void FramePainter::PaintInside(const DrawList& frame, const SDL_Rect& rect, SurfaceRaster& raster) {
    SDL_RenderSetClipRect(renderer_, &rect);
    // Lines are drawn straight into the surface, which keeps a clip of its own.
    SDL_SetClipRect(softwareTarget_, &rect);
    const SDL_Color bg = ToSdlColor(frame.background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < frame.items.size(); ++i) {
        if (SDL_HasIntersection(&bounds_[i], &rect) == SDL_TRUE) PaintItem(frame.items[i], raster);
    }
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
        // Parked pop-ups lie off screen; painting them would still make their textures.
        if (IsVisible(frame.items[i], view_)) PaintItem(frame.items[i], raster);
    }
}

void FramePainter::PaintItem(const DrawItem& item, SurfaceRaster& raster) {
    switch (item.kind) {
        case DrawItem::Kind::Shape: PaintShape(item.shape); break;
        case DrawItem::Kind::Text: PaintText(item.text); break;
        case DrawItem::Kind::Line: lines_.Paint(item.line, map_, softwareTarget_ ? &raster : nullptr); break;
    }
}

// Every pixel the item may touch, with a pixel to spare for soft edges and rounding; empty when it
// is out of view.
SDL_Rect FramePainter::Bounds(const DrawItem& item) {
    if (!IsVisible(item, view_)) return {};
    constexpr float kSpare = kMaskPadding + 1;
    switch (item.kind) {
        case DrawItem::Kind::Shape: {
            const ShapeItem& shape = item.shape;
            return RotatedBox({map_.ToPixels(shape.center),
                               {map_.Length(shape.size.x), map_.Length(shape.size.y)},
                               shape.rotationDeg},
                              kSpare);
        }
        case DrawItem::Kind::Text: {
            const std::optional<PlacedText> placed = PlaceText(item.text);
            return placed ? RotatedBox(placed->at, kSpare) : SDL_Rect{};
        }
        case DrawItem::Kind::Line: {
            const LineItem& line = item.line;
            const Vec2 from = map_.ToPixels(line.from), to = map_.ToPixels(line.to);
            const float reach = map_.Length(std::max(line.fromWidth, line.toWidth)) / 2 + kSpare;
            const int x0 = static_cast<int>(std::floor(std::min(from.x, to.x) - reach));
            const int y0 = static_cast<int>(std::floor(std::min(from.y, to.y) - reach));
            const int x1 = static_cast<int>(std::ceil(std::max(from.x, to.x) + reach));
            const int y1 = static_cast<int>(std::ceil(std::max(from.y, to.y) + reach));
            return {x0, y0, x1 - x0, y1 - y0};
        }
    }
    return {};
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
    const MaskRecipe recipe{MaskFor(shape.kind),
                            std::max(1, Px(size.x)),
                            std::max(1, Px(size.y)),
                            Px(map_.Length(shape.cornerRadius)),
                            Px(map_.Length(shape.ringThickness)),
                            MaskRecipe::QuarterDegrees(shape.rotationDeg)};
    const SDL_Color color = ToSdlColor(shape.color);
    SDL_Texture* texture = masks_.Get(recipe, color);
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    DrawTexturedQuad(renderer_, texture, {center, {float(w), float(h)}, 0}, AlphaOnly(color));
}

void FramePainter::PaintText(const TextItem& text) {
    if (const std::optional<PlacedText> placed = PlaceText(text)) {
        DrawTexturedQuad(renderer_, placed->texture, placed->at, AlphaOnly(ToSdlColor(text.color)));
    }
}

// Placed in its box by the alignment, centred vertically, turned about the box centre.
std::optional<FramePainter::PlacedText> FramePainter::PlaceText(const TextItem& text) {
    if (text.color.a <= 0 || text.text.empty()) return std::nullopt;
    TextLayoutKey key = KeyOf(text, map_);
    key.pixelSize = FittedSize(key);
    SDL_Texture* texture = TextTexture(key);
    if (!texture) return std::nullopt;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const float boxWidth = map_.Length(text.boxSize.x);
    const float shift = text.align == TextAlign::Left    ? (w - boxWidth) / 2
                        : text.align == TextAlign::Right ? (boxWidth - w) / 2
                                                         : 0;
    const float rad = text.rotationDeg * kDegToRad;
    const Vec2 boxCenter = map_.ToPixels(text.center);
    const Vec2 center{boxCenter.x + shift * std::cos(rad), boxCenter.y - shift * std::sin(rad)};
    return PlacedText{texture, {center, {float(w), float(h)}, text.rotationDeg}};
}

int FramePainter::DrawnPixelSize(const DrawList& frame, const TextItem& text, int pixelWidth, int pixelHeight) {
    if (text.text.empty()) return 0;
    const TextLayoutKey key = KeyOf(text, ScreenMapping::For(frame, pixelWidth, pixelHeight));
    return FittedSize(key);
}

// The asked size when the text fits its box, which is the common case; else the size that fits, found
// once per text and box. Sizes are chosen by measuring, never by drawing: a text far too long for its
// box is drawn only as far as the box shows.
int FramePainter::FittedSize(const TextLayoutKey& key) {
    constexpr std::size_t kRemembered = 2048;  // changing texts (counters) must not pile up
    if (const auto known = fittedSizes_.find(key); known != fittedSizes_.end()) return known->second;
    TextLayoutKey box = key;
    box.text.clear();
    const auto last = boxSizes_.find(box);
    const int likely = last == boxSizes_.end() ? 0 : last->second;
    const int size = key.wrapWidth > 0 ? FittedPixelSize(key, likely) : key.pixelSize;
    if (fittedSizes_.size() >= kRemembered) fittedSizes_.clear();
    if (boxSizes_.size() >= kRemembered) boxSizes_.clear();
    fittedSizes_.emplace(key, size);
    boxSizes_.insert_or_assign(std::move(box), size);
    return size;
}

// The asked size when the text fits its box. Too wide (a word longer than the box) or, over several
// lines, too tall: the largest smaller size that fits, rewrapped. A single line in a tight box keeps its size: it
// overlaps the box edge a little but is not cut. Searched by halving, since a text that just spills onto a second line
// fits on one at a size only a little smaller, and a guess from the spilled height falls far below it. The size the
// box's last text fitted at is tried first: a counter's next value mostly fits at the same size.
int FramePainter::FittedPixelSize(const TextLayoutKey& key, int likely) {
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
    const auto probe = [&](int size) {
        if (size > fitting && size < spilling) (fits(size) ? fitting : spilling) = size;
    };
    probe(likely);
    probe(fitting == likely ? likely + 1 : likely - 1);
    while (spilling - fitting > 1) probe(fitting + (spilling - fitting) / 2);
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
