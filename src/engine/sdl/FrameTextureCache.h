// Textures kept by a key while frames keep using them: an entry not used for `keepFrames` frames is
// released, so tweened sizes or changing texts do not pile up.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/sdl/SdlHandles.h"

namespace ryn {

template <typename Key>
class FrameTextureCache final {
public:
    explicit FrameTextureCache(std::uint64_t keepFrames = 120) : keepFrames_(keepFrames) {}

    // The texture for `key`, made by `make` on first use. A null result is remembered too, so a
    // failing build is not retried every frame.
    SDL_Texture* Get(const Key& key, const std::function<TexturePtr()>& make) {
        auto it = entries_.find(key);
        if (it == entries_.end()) it = entries_.emplace(key, Entry{make(), frame_}).first;
        it->second.lastUsed = frame_;
        return it->second.texture.get();
    }

    static constexpr std::uint64_t kNoFrame = ~std::uint64_t{0};

    // Called once per frame after drawing. Entries used in frame `pinned` stay however long ago that
    // was: a frame layer still shows them without drawing them again.
    void EndFrame(std::uint64_t pinned = kNoFrame) {
        ++frame_;
        std::erase_if(entries_, [&](const auto& e) {
            return frame_ - e.second.lastUsed > keepFrames_ && e.second.lastUsed != pinned;
        });
    }
    std::uint64_t Frame() const { return frame_; }

    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        TexturePtr texture;
        std::uint64_t lastUsed;
    };
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t keepFrames_;
};

}  // namespace ryn
