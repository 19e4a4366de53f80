// Sprite images by id: the asset "Sprites/<id>.png", loaded on first use and cached.
#pragma once

#include <set>
#include <string>

#include "engine/sdl/FrameTextureCache.h"

namespace ryn {

class AssetSource;
class Log;

class SpriteTextures final {
public:
    SpriteTextures(SDL_Renderer* renderer, const AssetSource& assets, const Log& log)
        : renderer_(renderer), assets_(assets), log_(log) {}

    // Null when the sprite has no readable image (logged once per id).
    SDL_Texture* Get(const std::string& id);
    void EndFrame(std::uint64_t pinned) { cache_.EndFrame(pinned); }
    std::uint64_t Frame() const { return cache_.Frame(); }

private:
    TexturePtr Load(const std::string& id);

    SDL_Renderer* renderer_;
    const AssetSource& assets_;
    const Log& log_;
    FrameTextureCache<std::string> cache_;
    std::set<std::string> reported_;
};

}  // namespace ryn
