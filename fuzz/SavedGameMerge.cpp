// Two cloud records as another device could have written them, cut at the first NUL byte. Whatever
// they hold, the merge must lose nothing and give one answer: every value in its range, no smaller
// than either side's, the same record whichever side merges first and however often, and a balance
// that reads back as written.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "cloud/CloudMerge.h"
#include "cloud/SavedGameData.h"

namespace {

std::optional<ryn::SavedGameData> Read(std::string_view text) {
    return ryn::SavedGameData::FromBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The values the merge is answerable for; the version and the advertising flag stay each side's own.
bool SameShared(const ryn::SavedGameData& a, const ryn::SavedGameData& b) {
    ryn::SavedGameData x = a;
    x.Version = b.Version;
    x.IsAds = b.IsAds;
    return x == b;
}

bool NoSmaller(const ryn::SavedGameData& merged, const ryn::SavedGameData& side) {
    for (std::size_t w = 0; w < merged.Progress().size(); ++w) {
        if (merged.Progress()[w] < side.Progress()[w]) return false;
    }
    for (const auto& [name, totals] : side.Coins.Entries()) {
        const auto it = merged.Coins.Entries().find(name);
        if (it == merged.Coins.Entries().end()) continue;  // past the entry bound
        if (it->second.earned < totals.earned || it->second.spent < totals.spent) return false;
    }
    return merged.Zel_ClearedLevel >= side.Zel_ClearedLevel && merged.Zel_GetStar10 >= side.Zel_GetStar10 &&
           merged.Zel_GetStar20 >= side.Zel_GetStar20 && merged.FbRequest >= side.FbRequest &&
           merged.ReviewReuqest >= side.ReviewReuqest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = ryn::fuzz::SplitAtNul(ryn::fuzz::TextOf(data, size), 2);
    if (parts.size() != 2) return 0;
    const auto a = Read(parts[0]);
    const auto b = Read(parts[1]);
    if (!a || !b) return 0;
    const ryn::SavedGameData ab = ryn::CloudMerge::Merge(*a, *b);
    const ryn::SavedGameData ba = ryn::CloudMerge::Merge(*b, *a);
    if (!SameShared(ab, ba)) __builtin_trap();
    if (ryn::CloudMerge::Merge(ab, *b) != ab || ryn::CloudMerge::Merge(ab, *a) != ab) __builtin_trap();
    if (!NoSmaller(ab, *a) || !NoSmaller(ab, *b)) __builtin_trap();
    if (ab.InRange() != ab || ab.NumStarcoin != ab.Coins.Balance()) __builtin_trap();
    if (Read(ab.ToJson()) != ab) __builtin_trap();
    return 0;
}
