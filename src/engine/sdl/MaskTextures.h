// Coverage masks turned into textures of one colour (alpha = coverage) for one SDL_Renderer, cached by
// mask and colour. The colour is baked in because SDL's software blitter is about three times slower
// with a colour modulation than without; alpha stays a modulation so fades do not rebuild masks.
#pragma once

#include <utility>

#include "engine/sdl/CoverageMask.h"
#include "engine/sdl/FrameTextureCache.h"

namespace ryn {

class MaskTextures final {
public:
    // `mostPixels` bounds the masks kept beyond those of the frame just drawn.
    MaskTextures(SDL_Renderer* renderer, std::uint64_t mostPixels) : renderer_(renderer), cache_(120, mostPixels) {}

    SDL_Texture* Get(const MaskRecipe& recipe, SDL_Color rgb);
    void EndFrame(std::uint64_t pinned) { cache_.EndFrame(pinned); }
    std::uint64_t Frame() const { return cache_.Frame(); }
    std::uint64_t Pixels() const { return cache_.Pixels(); }

private:
    TexturePtr Make(const MaskRecipe& recipe, Uint32 rgb) const;

    SDL_Renderer* renderer_;
    FrameTextureCache<std::pair<MaskRecipe, Uint32>> cache_;
};

}  // namespace ryn
