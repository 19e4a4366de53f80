// SpriteTextures: reads sprite images from the asset source and caches the textures.
#include "engine/sdl/SpriteTextures.h"

#include "engine/AssetSource.h"
#include "engine/Log.h"
#include "engine/sdl/PngFile.h"

namespace ryn {

// Turns a sprite id into a blended, linearly filtered texture: Get hands the cache Load as its way
// to make an entry, and Load reads, decodes and uploads the PNG.
SDL_Texture* SpriteTextures::Get(const std::string& id) {
    return cache_.Get(id, [&] { return Load(id); });
}

TexturePtr SpriteTextures::Load(const std::string& id) {
    const std::string name = "Sprites/" + id + ".png";
    const RegularFileText file = assets_.Read(name, kMaxAssetBytes);
    const SurfacePtr image = file.Read() ? DecodePng(file.text) : nullptr;
    // A failed read, decode or upload ends as a null texture here, so the one branch below handles
    // all three.
    TexturePtr texture(image ? SDL_CreateTextureFromSurface(renderer_, image.get()) : nullptr);
    if (!texture) {
        const std::string why = file.Read() ? "is not a readable PNG" : file.Problem();
        if (reported_.insert(id).second) log_.Warning("sprite '" + id + "' has no image: " + name + " " + why);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace ryn
