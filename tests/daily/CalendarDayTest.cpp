// Days as text and day counts across month, year and leap-day ends.
#include <gtest/gtest.h>

#include "daily/CalendarDay.h"

namespace ryn::daily {
namespace {

TEST(CalendarDayTest, TextRoundTripsAndRefusesWhatIsNoDate) {
    for (const char* text : {"2027-01-02", "2028-02-29", "0001-01-01", "9999-12-31"}) {
        const std::optional<Day> day = ParseDay(text);
        ASSERT_TRUE(day) << text;
        EXPECT_EQ(DayText(*day), text);
    }
    for (const char* bad : {"", "2027-02-29", "2100-02-29", "0000-01-01", "2027-00-10", "2027-04-31", "2027-1-2",
                            "+027-01-02", "2027-01-0a", " 2027-01-02"})
        EXPECT_FALSE(ParseDay(bad)) << bad;
}

TEST(CalendarDayTest, CountsDaysAcrossMonthYearAndLeapEnds) {
    struct Case {
        const char* from;
        int add;
        const char* to;
    };
    const Case cases[] = {
        {"2027-01-31", 1, "2027-02-01"}, {"2027-12-31", 1, "2028-01-01"}, {"2028-02-28", 1, "2028-02-29"},
        {"2028-02-29", 1, "2028-03-01"}, {"2027-02-28", 1, "2027-03-01"}, {"2028-01-01", -1, "2027-12-31"},
    };
    for (const Case& c : cases) {
        const Day from = *ParseDay(c.from);
        EXPECT_EQ(DayText(AddDays(from, c.add)), c.to) << c.from;
        EXPECT_EQ(DaysBetween(from, *ParseDay(c.to)), c.add) << c.from;
    }
    EXPECT_EQ(IsoWeekday(*ParseDay("2027-01-04")), 1);  // a Monday
    EXPECT_EQ(IsoWeekday(*ParseDay("2027-01-10")), 7);
}

}  // namespace
}  // namespace ryn::daily
