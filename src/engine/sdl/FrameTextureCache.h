// Textures kept by a key while frames keep using them: an entry not used for `keepFrames` frames is
// released, so tweened sizes or changing texts do not pile up; with a bound on the pixels kept, so are
// the least recently used ones past it, so texts that change every frame (counters) do not churn the
// heap with a long tail of textures no frame shows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace ryn {

template <typename Key>
class FrameTextureCache final {
public:
    static constexpr std::uint64_t kUnbounded = ~std::uint64_t{0};

    // `mostPixels` bounds what is kept beyond the textures of the frame just drawn, which stay whatever their size.
    explicit FrameTextureCache(std::uint64_t keepFrames = 120, std::uint64_t mostPixels = kUnbounded)
        : keepFrames_(keepFrames), mostPixels_(mostPixels) {}

    // The texture for `key`, made by `make` on first use. A null result is remembered too, so a
    // failing build is not retried every frame.
    SDL_Texture* Get(const Key& key, const std::function<TexturePtr()>& make) {
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            TexturePtr texture = make();
            const std::uint64_t pixels = PixelsOf(texture.get());
            pixels_ += pixels;
            it = entries_.emplace(key, Entry{std::move(texture), frame_, pixels}).first;
        }
        it->second.lastUsed = frame_;
        return it->second.texture.get();
    }

    static constexpr std::uint64_t kNoFrame = ~std::uint64_t{0};

    // Called once per frame after drawing. Entries used in frame `pinned` stay however long ago that
    // was: a frame layer still shows them without drawing them again.
    void EndFrame(std::uint64_t pinned = kNoFrame) {
        const std::uint64_t drawn = frame_++;
        const auto kept = [&](const Entry& e) { return e.lastUsed == drawn || e.lastUsed == pinned; };
        std::erase_if(entries_, [&](const auto& e) {
            const bool old = frame_ - e.second.lastUsed > keepFrames_ && !kept(e.second);
            if (old) pixels_ -= e.second.pixels;
            return old;
        });
        if (pixels_ > mostPixels_) DropLeastRecent(kept);
    }
    std::uint64_t Frame() const { return frame_; }

    std::size_t Size() const { return entries_.size(); }
    std::uint64_t Pixels() const { return pixels_; }

private:
    struct Entry {
        TexturePtr texture;
        std::uint64_t lastUsed;
        std::uint64_t pixels;
    };

    static std::uint64_t PixelsOf(SDL_Texture* texture) {
        int w = 0, h = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        return static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
    }

    template <typename Kept>
    void DropLeastRecent(const Kept& kept) {
        std::vector<typename std::map<Key, Entry>::iterator> order;
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (!kept(it->second)) order.push_back(it);
        std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        for (auto it : order) {
            if (pixels_ <= mostPixels_) break;
            pixels_ -= it->second.pixels;
            entries_.erase(it);
        }
    }

    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t keepFrames_;
    std::uint64_t mostPixels_;
    std::uint64_t pixels_ = 0;
};

}  // namespace ryn
