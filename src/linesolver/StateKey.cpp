// State fingerprints: the changing cells packed and mixed.
#include "linesolver/StateKey.h"

namespace ryn {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
}

}  // namespace

StateKey::StateKey(const PairCells& cells) : pairs_(&cells.Pairs()) {}

std::uint64_t StateKey::Of(const StrokeState& s) const {
    std::uint64_t h = 0;
    h = Mix(h, static_cast<std::uint64_t>(s.m_icurrent + 1) | static_cast<std::uint64_t>(s.m_ididNumEdge) << 8 |
                   static_cast<std::uint64_t>(s.m_bmakewarp) << 40 |
                   static_cast<std::uint64_t>(s.warpmakerdest + 1) << 48);
    std::uint64_t word = 0;
    int filled = 0;
    for (const NodePair& p : *pairs_) {
        // Cell codes stay below 256 in any level a stroke can play: four pairs of them fill a word.
        word = (word << 16) | static_cast<std::uint64_t>(static_cast<std::uint8_t>(s.Edge[p.a].column[p.b])) << 8 |
               static_cast<std::uint8_t>(s.Edge[p.b].column[p.a]);
        if (++filled == 4) {
            h = Mix(h, word);
            word = 0;
            filled = 0;
        }
    }
    return Mix(h, word);
}

}  // namespace ryn
