// Draws a texture centred on a pixel position, tinted, optionally rotated. Unrotated ones are placed on
// whole pixels so a texture of the target size is a plain 1:1 blit (the software renderer's fast path).
#pragma once

#include <SDL.h>

#include "engine/Math.h"

namespace ryn {

struct QuadPlacement {
    Vec2 center;        // pixels
    Vec2 size;          // pixels
    float rotationDeg;  // counter-clockwise as seen on screen
};

void DrawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const QuadPlacement& at, SDL_Color tint);
// The whole pixels a placed quad may cover, turned, grown by `spare` on every side.
SDL_Rect RotatedBox(const QuadPlacement& at, float spare);

SDL_Color ToSdlColor(Color c);
// White with the colour's alpha: the tint of a texture whose colour is baked in.
SDL_Color AlphaOnly(SDL_Color c);

}  // namespace ryn
