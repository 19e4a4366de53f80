// Draws a frame's draw list onto an SDL_Renderer, back to front: shapes from cached coverage masks,
// texts from cached images (rebuilt only when text, size, colour, wrap or weight change; alpha is a
// modulation), lines, and sprites. Shared by the window and the offscreen renderer. A text that would
// spill out of its box is drawn smaller until it fits, so no language's text is cut.
#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include "engine/DrawList.h"
#include "engine/sdl/FrameTextureCache.h"
#include "engine/sdl/LinePainter.h"
#include "engine/sdl/MaskTextures.h"
#include "engine/sdl/ScreenMapping.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextRasterizer.h"

namespace ryn {

class FontLibrary;
class Log;

class FramePainter final {
public:
    FramePainter(SDL_Renderer* renderer, FontLibrary& fonts, const Log& log, std::filesystem::path spriteFolder);

    // `softwareTarget`: the surface a software renderer draws into, so lines can be rasterised into it
    // directly; null for a hardware renderer.
    void Paint(const DrawList& frame, int pixelWidth, int pixelHeight, SDL_Surface* softwareTarget);

    std::size_t CachedTexts() const { return texts_.Size(); }

private:
    void PaintShape(const ShapeItem& shape);
    void PaintMaskShape(const ShapeItem& shape, Vec2 center, Vec2 size);
    void PaintText(const TextItem& text);
    SDL_Texture* TextTexture(const TextLayoutKey& key);
    int FittedPixelSize(const TextLayoutKey& key, int boxHeight);

    SDL_Renderer* renderer_;
    TextRasterizer rasterizer_;
    MaskTextures masks_;
    LinePainter lines_;
    SpriteTextures sprites_;
    FrameTextureCache<TextLayoutKey> texts_;
    std::map<std::pair<TextLayoutKey, int>, int> fittedSizes_;  // by key and box height
    ScreenMapping map_;
};

}  // namespace ryn
