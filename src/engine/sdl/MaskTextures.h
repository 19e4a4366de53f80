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
    explicit MaskTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Texture* Get(const MaskRecipe& recipe, SDL_Color rgb);
    void EndFrame(std::uint64_t pinned) { cache_.EndFrame(pinned); }
    std::uint64_t Frame() const { return cache_.Frame(); }

private:
    TexturePtr Make(const MaskRecipe& recipe, Uint32 rgb) const;

    SDL_Renderer* renderer_;
    FrameTextureCache<std::pair<MaskRecipe, Uint32>> cache_;
};

}  // namespace ryn
