// The tally's counting, merge and JSON.
#include "state/PlayTally.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace ryn {

namespace {

using Json = nlohmann::ordered_json;

bool IsDeviceName(std::string_view name) { return !name.empty() && name.size() <= PlayTally::kMaxNameLength; }

// The bounds also make world - 1 a valid index into unaided_, which AddUnaidedClear relies on.
bool IsLevel(int world, int level) {
    return world >= 1 && world <= PlayTally::kWorlds && level >= 1 && level <= PlayTally::kMaxLevel;
}

// Only a single digit from 1 to kWorlds is a world, so "0", "01" and "10" are refused and no world
// can be written in two ways.
std::optional<int> WorldOf(const std::string& name) {
    if (name.size() != 1 || name[0] < '1' || name[0] >= '1' + PlayTally::kWorlds) return std::nullopt;
    return name[0] - '0';
}

// Fractions, text and negative numbers are refused, while a count merely above kMaxCount is
// lowered to it and kept.
std::optional<std::int64_t> CountFrom(const Json& value) {
    if (!value.is_number_integer() || value.get<long long>() < 0) return std::nullopt;
    return std::min<std::int64_t>(value.get<long long>(), PlayTally::kMaxCount);
}

}  // namespace

void PlayTally::AddUnaidedClear(int world, int level) {
    if (IsLevel(world, level)) unaided_[static_cast<std::size_t>(world - 1)].insert(level);
}

void PlayTally::CountHint(std::string_view device) { Count(hints_, device); }
void PlayTally::CountSolution(std::string_view device) { Count(solutions_, device); }

// A new device starts at 0 and leaves with 1. When the table is full an unknown device is ignored
// rather than pushing another out, while known ones go on counting up to kMaxCount.
void PlayTally::Count(Counts& counts, std::string_view device) {
    if (!IsDeviceName(device)) return;
    auto it = counts.find(device);
    if (it == counts.end()) {
        if (counts.size() >= kMaxDevices) return;
        it = counts.emplace(std::string(device), 0).first;
    }
    it->second = std::min(it->second + 1, kMaxCount);
}

// Counts merge by the larger value for each device, not by sum, so merging the same tally again
// changes nothing: 3 here and 5 there give 5, not 8.
void PlayTally::Merge(const PlayTally& other) {
    for (std::size_t w = 0; w < unaided_.size(); ++w)
        unaided_[w].insert(other.unaided_[w].begin(), other.unaided_[w].end());
    MergeCounts(hints_, other.hints_);
    MergeCounts(solutions_, other.solutions_);
}

// Past the bound the devices named first are kept, so the merge gives the same whichever side merges
// first.
void PlayTally::MergeCounts(Counts& into, const Counts& from) {
    for (const auto& [device, count] : from) {
        const auto [it, added] = into.emplace(device, count);
        if (!added) it->second = std::max(it->second, count);
    }
    // Trimmed only after all entries are in; refusing new ones at the bound, as Count does, would
    // make the result depend on which side came first.
    Trim(into);
}

void PlayTally::Trim(Counts& counts) {
    while (counts.size() > kMaxDevices) counts.erase(std::prev(counts.end()));
}

std::int64_t PlayTally::Sum(const Counts& counts) {
    // The 64-bit start value sets the type of the running sum; a plain 0 would add up in int.
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0},
                           [](std::int64_t sum, const auto& entry) { return sum + entry.second; });
}

int PlayTally::UnaidedCleared(int world) const {
    if (world < 1 || world > kWorlds) return 0;
    return static_cast<int>(unaided_[static_cast<std::size_t>(world - 1)].size());
}

// Members with nothing in them are left out, so a fresh tally writes "{}".
Json PlayTally::ToJson() const {
    // ordered_json keeps the order of insertion, so the members are written as unaided, hints,
    // solutions.
    Json doc = Json::object();
    Json unaided = Json::object();
    for (std::size_t w = 0; w < unaided_.size(); ++w) {
        // Keys are world numbers, not indexes: index 0 is written as "1", the form WorldOf reads
        // back.
        if (!unaided_[w].empty()) unaided[std::to_string(w + 1)] = unaided_[w];
    }
    if (!unaided.empty()) doc["unaided"] = unaided;
    if (!hints_.empty()) doc["hints"] = hints_;
    if (!solutions_.empty()) doc["solutions"] = solutions_;
    return doc;
}

std::string PlayTally::ToText() const { return ToJson().dump(); }

namespace {

// Returns how many items were passed over. A bad world counts once, however many levels it lists:
// {"1": [3, "x", 0], "0": [1, 2]} keeps level 3 and returns 3.
std::size_t ReadUnaided(const Json& value, PlayTally& tally) {
    if (!value.is_object()) return 1;
    std::size_t skipped = 0;
    for (const auto& [name, levels] : value.items()) {
        const std::optional<int> world = WorldOf(name);
        if (!world || !levels.is_array()) {
            ++skipped;
            continue;
        }
        for (const Json& level : levels) {
            // Anything but an integer becomes 0, which the range check refuses. The check is made
            // before narrowing to int, where 4294967297 would turn into 1.
            const long long n = level.is_number_integer() ? level.get<long long>() : 0;
            if (n >= 1 && n <= PlayTally::kMaxLevel) {
                tally.AddUnaidedClear(*world, static_cast<int>(n));
            } else {
                ++skipped;
            }
        }
    }
    return skipped;
}

}  // namespace

std::size_t PlayTally::ReadCounts(const Json& value, Counts& counts) {
    if (!value.is_object()) return 1;
    std::size_t skipped = 0;
    for (const auto& [device, item] : value.items()) {
        const std::optional<std::int64_t> count = CountFrom(item);
        if (!count || !IsDeviceName(device)) {
            ++skipped;
            continue;
        }
        counts[device] = *count;
    }
    // Stored data may name more devices than the bound allows; those trimmed here are not added to
    // the skipped count.
    Trim(counts);
    return skipped;
}

// An absent member adds nothing to skipped, and members with other names are ignored without being
// counted. Only a value that is not an object gives no tally at all.
std::optional<PlayTally> PlayTally::FromJson(const Json& value, std::size_t& skipped) {
    skipped = 0;
    if (!value.is_object()) return std::nullopt;
    PlayTally tally;
    if (const auto it = value.find("unaided"); it != value.end()) skipped += ReadUnaided(*it, tally);
    if (const auto it = value.find("hints"); it != value.end()) skipped += ReadCounts(*it, tally.hints_);
    if (const auto it = value.find("solutions"); it != value.end()) skipped += ReadCounts(*it, tally.solutions_);
    return tally;
}

std::optional<PlayTally> PlayTally::FromText(std::string_view text, std::size_t& skipped) {
    skipped = 0;
    // Parsed without exceptions: broken text comes back as a discarded value and gives nothing,
    // whereas "{}" gives an empty tally.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return FromJson(doc, skipped);
}

}  // namespace ryn
