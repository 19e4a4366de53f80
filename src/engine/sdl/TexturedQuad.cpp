// TexturedQuad: tinted, optionally rotated texture draws.
#include "engine/sdl/TexturedQuad.h"

#include <algorithm>
#include <cmath>

namespace ryn {

// Converts float colours to SDL bytes and draws tinted textures, either as a whole-pixel copy or
// as a rotated copy at float positions. DrawTexturedQuad sets the tint, then passes turned quads
// to DrawRotated and rounds the others itself. RotatedBox separately works out the pixels a quad
// may cover.
SDL_Color ToSdlColor(Color c) {
    const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Color AlphaOnly(SDL_Color c) { return {255, 255, 255, c.a}; }

namespace {

// Whole turns drop out first, so 720 and -359.995 degrees both count as unrotated.
bool Unrotated(float degrees) {
    const float r = std::fmod(std::abs(degrees), 360.0f);
    return r < 0.01f || r > 359.99f;
}

void DrawRotated(SDL_Renderer* renderer, SDL_Texture* texture, const QuadPlacement& at) {
    const SDL_FRect dst{at.center.x - at.size.x / 2, at.center.y - at.size.y / 2, at.size.x, at.size.y};
    // SDL turns clockwise on screen.
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, -at.rotationDeg, nullptr, SDL_FLIP_NONE);
}

}  // namespace

void DrawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const QuadPlacement& at, SDL_Color tint) {
    if (!texture || tint.a == 0) return;
    // Colour and alpha mods stay on the texture, so each draw sets both or the previous tint would
    // carry over.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    if (!Unrotated(at.rotationDeg)) {
        DrawRotated(renderer, texture, at);
        return;
    }
    const int w = static_cast<int>(std::lround(at.size.x)), h = static_cast<int>(std::lround(at.size.y));
    // The corner comes from the rounded size: width 5 centred at 10 starts at 7.5, rounded to 8.
    const SDL_Rect dst{static_cast<int>(std::lround(at.center.x - w / 2.0f)),
                       static_cast<int>(std::lround(at.center.y - h / 2.0f)), w, h};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
}

SDL_Rect RotatedBox(const QuadPlacement& at, float spare) {
    const float rad = at.rotationDeg * kDegToRad;
    const float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
    // At 90 degrees a 40 by 10 quad gets half extents of about 5 and 20, before `spare`.
    const float halfW = (c * at.size.x + s * at.size.y) / 2 + spare;
    const float halfH = (s * at.size.x + c * at.size.y) / 2 + spare;
    const int x0 = static_cast<int>(std::floor(at.center.x - halfW)),
              y0 = static_cast<int>(std::floor(at.center.y - halfH));
    const int x1 = static_cast<int>(std::ceil(at.center.x + halfW)),
              y1 = static_cast<int>(std::ceil(at.center.y + halfH));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ryn
