// Integer arithmetic on ticks throughout: no floating point, no locale.
#include "cloud/PlayedTime.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>

namespace ryn {

namespace {

// Holds playing time as ticks, 10,000 to the millisecond, and converts it to and from decimal
// text. Parse and Format undo each other down to the single tick, while Between measures a
// calendar stretch that callers add to a stored total with SaturatingAdd. Negative amounts count
// as 0, and sums stop at the largest 64-bit value instead of wrapping.
constexpr std::int64_t kTicksPerMs = 10'000;
constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();
constexpr std::size_t kFractionDigits = 4;  // one tick is a ten-thousandth of a millisecond

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::chrono::seconds SinceEpoch(const LocalDateTime& t) {
    using namespace std::chrono;
    const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} / static_cast<unsigned>(t.day)};
    return duration_cast<seconds>(day.time_since_epoch()) + hours{t.hour} + minutes{t.minute} + seconds{t.second};
}

}  // namespace

PlayedDuration PlayedTime::Parse(std::string_view text) {
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    // Digits are required on both sides of a dot: "12." and ".5" both read as 0.
    if (!AllDigits(whole) || (dot != std::string_view::npos && !AllDigits(fraction))) return PlayedDuration{0};

    std::int64_t ms = 0;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), ms);
    // Checked before the multiplication below, which could overflow otherwise: the largest whole
    // part that fits is 922,337,203,685,477 ms.
    if (error == std::errc::result_out_of_range || ms > kMaxTicks / kTicksPerMs) return PlayedDuration{kMaxTicks};
    if (error != std::errc() || end != whole.data() + whole.size()) return PlayedDuration{0};

    std::int64_t ticks = 0;
    fraction = fraction.substr(0, kFractionDigits);  // finer than a tick is dropped
    // Short fractions are padded on the right: "5" becomes 5000 ticks and "05" becomes 500.
    for (std::size_t i = 0; i < kFractionDigits; ++i)
        ticks = ticks * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return SaturatingAdd(PlayedDuration{ms * kTicksPerMs}, PlayedDuration{ticks});
}

std::string PlayedTime::Format(PlayedDuration duration) {
    const std::int64_t ticks = duration.count() < 0 ? 0 : duration.count();
    std::string text = std::to_string(ticks / kTicksPerMs);
    std::int64_t fraction = ticks % kTicksPerMs;
    if (fraction == 0) return text;
    std::string digits(kFractionDigits, '0');
    // Filled from the right so that inner zeros survive: 10,050 ticks leave a fraction of 50,
    // digits "0050", trimmed to "005", and the text is "1.005".
    for (std::size_t i = kFractionDigits; i-- > 0; fraction /= 10) digits[i] = static_cast<char>('0' + fraction % 10);
    digits.erase(digits.find_last_not_of('0') + 1);
    return text + "." + digits;
}

PlayedDuration PlayedTime::SaturatingAdd(PlayedDuration a, PlayedDuration b) {
    const std::int64_t x = std::max<std::int64_t>(a.count(), 0);
    const std::int64_t y = std::max<std::int64_t>(b.count(), 0);
    // The test subtracts instead of adding, because x + y itself could overflow; y is at least 0,
    // so kMaxTicks - y cannot.
    return PlayedDuration{x > kMaxTicks - y ? kMaxTicks : x + y};
}

PlayedDuration PlayedTime::Between(const LocalDateTime& then, const LocalDateTime& now) {
    const auto stretch = SinceEpoch(now) - SinceEpoch(then);
    if (stretch.count() <= 0) return PlayedDuration{0};
    // Seconds of a calendar span fit easily; the tick count may not, so saturate.
    if (stretch.count() > kMaxTicks / 10'000'000) return PlayedDuration{kMaxTicks};
    return std::chrono::duration_cast<PlayedDuration>(stretch);
}

}  // namespace ryn
