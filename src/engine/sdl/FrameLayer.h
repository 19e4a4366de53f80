// The pixels of a frame's leading draw items, kept so that the next frame starts from them instead of
// painting them again: while a finger drags, the board under the stroke's end stays as it was. A
// software renderer keeps a copy of its target surface; other renderers paint into a target texture.
#pragma once

#include <SDL.h>

#include "engine/sdl/SdlHandles.h"

namespace ryn {

class FrameLayer final {
public:
    explicit FrameLayer(SDL_Renderer* renderer);

    // Call before painting the items to keep; false when this renderer cannot keep a layer.
    bool BeginCapture(int width, int height, SDL_Surface* softwareTarget);
    // Call after painting them: keeps their pixels, and leaves them on screen.
    void EndCapture(SDL_Surface* softwareTarget);
    // Puts the kept pixels on screen; false (and the layer dropped) when it no longer fits the target.
    bool Restore(int width, int height, SDL_Surface* softwareTarget);
    void Drop();

private:
    bool Fits(int width, int height, SDL_Surface* softwareTarget) const;

    SDL_Renderer* renderer_;
    SurfacePtr pixels_;              // software renderers: a copy of the target surface
    TexturePtr texture_;             // others: a render target texture
    SDL_Surface* target_ = nullptr;  // the surface the copy was taken from
    bool valid_ = false;
};

}  // namespace ryn
