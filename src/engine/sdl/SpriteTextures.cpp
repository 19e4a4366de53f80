// SpriteTextures: loads sprite files by safe id and caches the textures.
#include "engine/sdl/SpriteTextures.h"

#include "engine/Log.h"
#include "engine/sdl/PngFile.h"

namespace ryn {

// Turns a sprite id into a texture: the cache answers first, and its loader callback reads the
// PNG, uploads it and sets blending and scaling.
SDL_Texture* SpriteTextures::Get(const std::string& id) {
    return cache_.Get(id, [&] { return Load(id); });
}

TexturePtr SpriteTextures::Load(const std::string& id) {
    // The test is on the id's text, so "a..b" is refused too, while "ui/icon" passes.
    const bool safeId = !id.empty() && id.find("..") == std::string::npos && id.front() != '/';
    const std::filesystem::path file = folder_ / (id + ".png");
    const SurfacePtr image = safeId && !folder_.empty() ? ReadPng(file) : nullptr;
    // A refused id, an empty folder, an unreadable image and a failed upload all become null here.
    TexturePtr texture(image ? SDL_CreateTextureFromSurface(renderer_, image.get()) : nullptr);
    if (!texture) {
        if (reported_.insert(id).second) log_.Warning("sprite '" + id + "' has no image at " + file.string());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace ryn
