// Draws a frame's draw list onto an SDL_Renderer, back to front: shapes from cached coverage masks,
// texts from cached images (rebuilt only when text, size, colour, wrap or weight change; alpha is a
// modulation), lines, and sprites. Shared by the window and the offscreen renderer. A text that would
// spill out of its box is drawn smaller until it fits, so no language's text is cut; one that spills
// even at the smallest size is cut to its box.
//
// A frame costs what changed. Into a software target, which still holds the last frame, only the
// rectangles the changed items cover are repainted (every item over them, clipped), and ChangedRects
// says which, so only they need presenting. Otherwise, or when most of the screen changed, the
// leading items that did not change since the last frame are kept in a layer, and a later frame
// that starts with the same items repaints only what follows them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/DrawList.h"
#include "engine/sdl/ChangedArea.h"
#include "engine/sdl/FrameLayer.h"
#include "engine/sdl/FrameTextureCache.h"
#include "engine/sdl/LinePainter.h"
#include "engine/sdl/MaskTextures.h"
#include "engine/sdl/ScreenMapping.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/sdl/TexturedQuad.h"

namespace ryn {

class AssetSource;
class FontLibrary;
class Log;

class FramePainter final {
public:
    // `keepLayer` false paints every frame whole (for comparing the two in tests).
    FramePainter(SDL_Renderer* renderer, FontLibrary& fonts, const Log& log, const AssetSource& assets,
                 bool keepLayer = true);

    // `softwareTarget`: the surface a software renderer draws into, so lines can be rasterised into it
    // directly; null for a hardware renderer.
    void Paint(const DrawList& frame, int pixelWidth, int pixelHeight, SDL_Surface* softwareTarget);

    std::size_t CachedTexts() const { return texts_.Size(); }
    std::uint64_t CachedMaskPixels() const { return masks_.Pixels(); }
    // Items of the last frame that came from the layer instead of being painted.
    std::size_t ItemsFromLayer() const { return fromLayer_; }
    // What the last Paint changed on the target: the whole of it, a few rectangles, or none.
    const std::vector<SDL_Rect>& ChangedRects() const { return changed_; }
    // The target no longer holds the last frame (drawn over, or shown afresh): the next paint is whole.
    void ForgetScreen() { screen_ = nullptr; }
    // The pixel size a text of `frame` is drawn at on a target of that size, once fitted to its box.
    int DrawnPixelSize(const DrawList& frame, const TextItem& text, int pixelWidth, int pixelHeight);

private:
    // Fewer leading items than this are cheaper to paint than to keep.
    static constexpr std::size_t kMinLayerItems = 8;
    // Text images kept beyond the frame just drawn: half a 1080 x 1920 screen, 4 MB, room for the texts
    // a screen shows again soon. Masks get as much: room for the sizes a looping tween of small shapes
    // (a pulsing ring) brings back, while a panel that grows in leaves only its last few sizes behind.
    static constexpr std::uint64_t kMostTextPixels = 1u << 20;
    static constexpr std::uint64_t kMostMaskPixels = 1u << 20;
    // A change over more of the screen than this is painted whole.
    static constexpr long long kMostChangedPercent = 40;

    struct PlacedText {
        SDL_Texture* texture;
        QuadPlacement at;
    };

    void PaintWhole(const DrawList& frame, int pixelWidth, int pixelHeight, SurfaceRaster& raster);
    bool PaintChanged(const DrawList& frame, int pixelWidth, int pixelHeight, SurfaceRaster& raster);
    void AddChanges(const DrawList& frame, ChangedArea& area) const;
    void PaintInside(const DrawList& frame, const SDL_Rect& rect, SurfaceRaster& raster);
    void PaintItem(const DrawItem& item, SurfaceRaster& raster);
    SDL_Rect Bounds(const DrawItem& item);

    std::size_t StartFromLayer(const DrawList& frame, int pixelWidth, int pixelHeight, SDL_Surface* softwareTarget,
                               SurfaceRaster& raster);
    void Clear(Color background);
    void PaintItems(const DrawList& frame, std::size_t from, std::size_t to, SurfaceRaster& raster);
    void EndFrame();
    void PaintShape(const ShapeItem& shape);
    void PaintMaskShape(const ShapeItem& shape, Vec2 center, Vec2 size);
    void PaintText(const TextItem& text);
    std::optional<PlacedText> PlaceText(const TextItem& text);
    SDL_Texture* TextTexture(const TextLayoutKey& key);
    int FittedSize(const TextLayoutKey& key);
    int FittedPixelSize(const TextLayoutKey& key, int likely);

    SDL_Renderer* renderer_;
    TextRasterizer rasterizer_;
    MaskTextures masks_;
    LinePainter lines_;
    SpriteTextures sprites_;
    FrameTextureCache<TextLayoutKey> texts_;
    std::map<TextLayoutKey, int> fittedSizes_;  // the size each text is drawn at in its box
    std::map<TextLayoutKey, int> boxSizes_;     // by the key less its text: the size the last text fitted at
    ScreenMapping map_;
    Rect view_;  // the world rectangle on screen
    SDL_Surface* softwareTarget_ = nullptr;

    bool keepLayer_;
    FrameLayer layer_;
    DrawList layerFrame_;                            // the view and leading items the layer holds
    DrawList previous_;                              // the last frame painted
    std::vector<SDL_Rect> previousBounds_, bounds_;  // each item's pixels, in the last frame and this one
    SDL_Surface* screen_ = nullptr;                  // the software target that holds the last frame, if any
    std::vector<SDL_Rect> changed_;
    std::uint64_t layerCacheFrame_ = FrameTextureCache<TextLayoutKey>::kNoFrame;  // cache frame of the capture
    std::size_t fromLayer_ = 0;
};

}  // namespace ryn
