// The day's level is the same for everyone on the same date: a table of dates, a week of each
// weekday among them, with the hash of each generated file. A change to the generator that changes
// the daily boards fails here, on every machine alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "daily/CalendarDay.h"
#include "dailylevel/DailyLevel.h"

namespace ryn::daily {
namespace {

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

struct GoldenDay {
    const char* date;
    std::uint64_t hash;
};

constexpr GoldenDay kGolden[] = {
    {"2027-01-04", 0x666b44b3b6b5d029ull},  // a Monday
    {"2027-01-05", 0xe23528d852b95fd9ull}, {"2027-01-06", 0xe19e28d12c5c6674ull},
    {"2027-01-07", 0x30ce1fe91eb6d286ull}, {"2027-01-08", 0x78d1c6ba8ae7262dull},
    {"2027-01-09", 0xefe6ae716bb20232ull}, {"2027-01-10", 0x78563d07eb276bd6ull},  // a Sunday
    {"2028-02-29", 0x467ec26817c5fe28ull},                                         // a leap day
    {"2027-12-31", 0x1f45921ef54df5b6ull}, {"2030-06-15", 0x500a343737e2165cull},
};

TEST(DailyGoldenTest, EachDateMakesItsKnownFile) {
    for (const GoldenDay& g : kGolden) {
        SCOPED_TRACE(g.date);
        const DailyLevel level = MakeDailyLevel(*ParseDay(g.date));
        EXPECT_EQ(Fnv1a(level.text), g.hash) << std::hex << "0x" << Fnv1a(level.text) << "ull";
    }
}

TEST(DailyGoldenTest, TheSameDateMakesTheSameBytes) {
    const Day day = *ParseDay("2027-03-14");
    EXPECT_EQ(MakeDailyLevel(day).text, MakeDailyLevel(day).text);
}

}  // namespace
}  // namespace ryn::daily
