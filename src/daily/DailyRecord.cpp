// The record's days, streaks, merge and JSON.
#include "daily/DailyRecord.h"

#include <algorithm>
#include <tuple>

namespace ryn::daily {

namespace {

using Json = nlohmann::ordered_json;

// A day missing from the map counts the same as a late one, so either breaks a run.
bool OnTime(const std::map<Day, DayResult>& days, Day day) {
    const auto it = days.find(day);
    return it != days.end() && it->second.onTime;
}

// Refuses negative and non-integer values but caps large ones: with a limit of 360000, 400000
// reads as 360000 and -1 gives nothing. The minimum is taken before narrowing to int, so a number
// too big for int cannot wrap.
std::optional<int> Bounded(const Json& value, int most) {
    if (!value.is_number_integer()) return std::nullopt;
    const auto n = value.get<long long>();
    if (n < 0) return std::nullopt;
    return static_cast<int>(std::min<long long>(n, most));
}

// Takes true and false as well as 0 and 1; another number, such as 2, makes the whole entry
// unreadable.
std::optional<bool> Flag(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer() && (value.get<long long>() == 0 || value.get<long long>() == 1))
        return value.get<long long>() == 1;
    return std::nullopt;
}

std::optional<DayResult> ResultFrom(const Json& value) {
    // The four places follow the order ToJson writes: seconds, undos, help, on time.
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    const std::optional<int> seconds = Bounded(value[0], DayResult::kMaxSeconds);
    const std::optional<int> undos = Bounded(value[1], DayResult::kMaxUndos);
    const std::optional<bool> help = Flag(value[2]);
    const std::optional<bool> onTime = Flag(value[3]);
    if (!seconds || !undos || !help || !onTime) return std::nullopt;
    return DayResult{*seconds, *undos, *help, *onTime};
}

}  // namespace

DayResult Better(const DayResult& a, const DayResult& b) {
    // Tuples compare left to right and false sorts before true, so help only decides when seconds
    // and undos are equal. On a full tie the first result stays.
    const auto rank = [](const DayResult& r) { return std::tuple(r.seconds, r.undos, r.helpUsed); };
    DayResult better = rank(b) < rank(a) ? b : a;
    // Being on time is joined separately from the ranking: 50 seconds on time and 40 seconds late
    // give 40 seconds, still on time, so a faster replay never costs a streak day.
    better.onTime = a.onTime || b.onTime;
    return better;
}

// Values are clamped before they are stored or compared. Merge and FromJson add their days through
// here too, so they keep the same ranges.
void DailyRecord::AddClear(Day day, const DayResult& result) {
    DayResult bounded = result;
    bounded.seconds = std::clamp(result.seconds, 0, DayResult::kMaxSeconds);
    bounded.undos = std::clamp(result.undos, 0, DayResult::kMaxUndos);
    // When the day is already there, emplace leaves the old result untouched and reports it, and
    // the two are then compared.
    const auto [it, added] = days_.emplace(day, bounded);
    if (!added) it->second = Better(it->second, bounded);
}

void DailyRecord::Merge(const DailyRecord& other) {
    for (const auto& [day, result] : other.days_) AddClear(day, result);
}

// The pointer leads into the record itself, so a later AddClear for that day changes what it
// shows.
const DayResult* DailyRecord::ResultOf(Day day) const {
    const auto it = days_.find(day);
    return it == days_.end() ? nullptr : &it->second;
}

int DailyRecord::RunEndingAt(Day day) const {
    int run = 0;
    // Walks back a day at a time until a day is missing or late; a late `day` itself gives 0.
    for (Day d = day; OnTime(days_, d); d = AddDays(d, -1)) ++run;
    return run;
}

int DailyRecord::CurrentStreak(Day today) const {
    // With days 3, 4 and 5 on time, the streak on day 6 is 3 before today's clear and 4 after it.
    // If day 5 is missing too, it is 0.
    return OnTime(days_, today) ? RunEndingAt(today) : RunEndingAt(AddDays(today, -1));
}

int DailyRecord::BestStreak() const {
    int best = 0;
    int run = 0;
    std::optional<Day> previous;
    // Relies on the map's date order to find runs in one pass: on-time days 1, 2, 4, 5, 6 give
    // runs 1, 2, 1, 2, 3, so the best is 3.
    for (const auto& [day, result] : days_) {
        if (!result.onTime) {
            run = 0;
            previous.reset();
            continue;
        }
        run = previous && DaysBetween(*previous, day) == 1 ? run + 1 : 1;
        previous = day;
        best = std::max(best, run);
    }
    return best;
}

std::vector<Day> DailyRecord::SolvedDays() const {
    std::vector<Day> days;
    days.reserve(days_.size());
    for (const auto& [day, result] : days_) days.push_back(day);
    return days;
}

std::vector<DayTime> DailyRecord::FastestTimes(std::size_t count) const {
    std::vector<DayTime> all;
    all.reserve(days_.size());
    for (const auto& [day, result] : days_) all.push_back({day, result});
    // The list starts in date order, and the stable sort keeps it for equal times.
    std::stable_sort(all.begin(), all.end(),
                     [](const DayTime& a, const DayTime& b) { return a.result.seconds < b.result.seconds; });
    // Only ever shortens; resizing to a larger count would add empty days.
    if (all.size() > count) all.resize(count);
    return all;
}

Json DailyRecord::ToJson() const {
    Json doc = Json::object();
    for (const auto& [day, r] : days_) doc[DayText(day)] = Json::array({r.seconds, r.undos, r.helpUsed, r.onTime});
    return doc;
}

std::string DailyRecord::ToText() const { return ToJson().dump(); }

std::optional<DailyRecord> DailyRecord::FromJson(const Json& value, std::size_t& skipped) {
    skipped = 0;
    if (!value.is_object()) return std::nullopt;
    DailyRecord record;
    for (const auto& [key, entry] : value.items()) {
        const std::optional<Day> day = ParseDay(key);
        const std::optional<DayResult> result = ResultFrom(entry);
        // Once the record holds kMaxDays days, even well-formed entries are skipped and counted.
        if (!day || !result || record.days_.size() >= kMaxDays) {
            ++skipped;
            continue;
        }
        record.AddClear(*day, *result);
    }
    return record;
}

std::optional<DailyRecord> DailyRecord::FromText(std::string_view text, std::size_t& skipped) {
    skipped = 0;
    // With exceptions off, malformed text comes back as a discarded value instead of throwing.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return FromJson(doc, skipped);
}

}  // namespace ryn::daily
