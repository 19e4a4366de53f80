// MaskTextures: coverage masks uploaded once per shape and size.
#include "engine/sdl/MaskTextures.h"

#include <vector>

namespace ryn {

SDL_Texture* MaskTextures::Get(const MaskRecipe& recipe, SDL_Color rgb) {
    // Alpha stays out of the key, so a fading shape keeps one texture. Red 255, green 128, blue 0
    // packs to 0xFF8000.
    const Uint32 packed = (Uint32{rgb.r} << 16) | (Uint32{rgb.g} << 8) | rgb.b;
    return cache_.Get({recipe, packed}, [&] { return Make(recipe, packed); });
}

TexturePtr MaskTextures::Make(const MaskRecipe& recipe, Uint32 rgb) const {
    const CoverageMask mask = MakeCoverageMask(recipe);
    std::vector<Uint32> pixels(mask.coverage.size());
    // Coverage becomes the top byte, which is alpha in ARGB8888: coverage 128 over 0xFF8000 gives
    // 0x80FF8000.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = (Uint32{mask.coverage[i]} << 24) | rgb;
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, mask.width, mask.height));
    // The cache stores this null too, so the recipe is not tried again until its entry is dropped.
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), mask.width * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace ryn
