// Days as text, day counts across month, year and leap-day ends, and play times as a clock.
#include <gtest/gtest.h>

#include "daily/CalendarDay.h"
#include "daily/ClockText.h"
#include "daily/MonthGrid.h"

namespace ryn::daily {
namespace {

// Days go in through ParseDay and come back out through DayText, so the round trip checked first
// is what the later date tests stand on. ParseDay returns an optional: the later tests dereference
// it unchecked because their literals are real dates. Expected values are literals too, so an
// error in the arithmetic cannot cancel itself out.
TEST(CalendarDayTest, TextRoundTripsAndRefusesWhatIsNoDate) {
    for (const char* text : {"2027-01-02", "2028-02-29", "0001-01-01", "9999-12-31"}) {
        const std::optional<Day> day = ParseDay(text);
        ASSERT_TRUE(day) << text;
        EXPECT_EQ(DayText(*day), text);
    }
    // 2100 divides by 100 but not by 400, so it has no 29 February. "+027-01-02" has the right
    // length, with a sign where a digit belongs.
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
        // The count is signed, second day minus first: the last row gives -1.
        EXPECT_EQ(DaysBetween(from, *ParseDay(c.to)), c.add) << c.from;
    }
    EXPECT_EQ(IsoWeekday(*ParseDay("2027-01-04")), 1);  // a Monday
    EXPECT_EQ(IsoWeekday(*ParseDay("2027-01-10")), 7);
}

TEST(CalendarDayTest, AMonthLiesInWeeksFromMonday) {
    using namespace std::chrono;
    const MonthGrid february = GridOf(year{2028} / February);  // begins on a Tuesday, has a 29th
    // Cell 0 is a Monday. The 1st falls on a Tuesday, so day d sits in cell d and cell 30 is
    // empty.
    EXPECT_FALSE(february[0]);
    EXPECT_EQ(DayText(*february[1]), "2028-02-01");
    EXPECT_EQ(DayText(*february[29]), "2028-02-29");
    EXPECT_FALSE(february[30]);
    const MonthGrid may = GridOf(year{2027} / May);  // begins on a Saturday, spans six weeks
    EXPECT_EQ(DayText(*may[5]), "2027-05-01");
    // The 1st is in cell 5, so the 31st is in 5 + 30 = 35, the first cell of the sixth row.
    EXPECT_EQ(DayText(*may[35]), "2027-05-31");
    EXPECT_EQ(MonthBefore(*ParseDay("2027-01-15"), 1), year{2026} / December);
}

TEST(CalendarDayTest, TodayAndTheThirtyDaysBeforeItArePlayable) {
    const Day today = *ParseDay("2027-03-01");
    EXPECT_TRUE(Playable(today, today));
    // 28 days back from 1 March is 1 February, and two more give 30 January, the last day allowed.
    EXPECT_TRUE(Playable(*ParseDay("2027-01-30"), today));
    EXPECT_FALSE(Playable(*ParseDay("2027-01-29"), today));
    EXPECT_FALSE(Playable(*ParseDay("2027-03-02"), today)) << "no day after today";
}

TEST(CalendarDayTest, PlayTimesReadAsAClock) {
    EXPECT_EQ(ClockText(0), "0:00");
    EXPECT_EQ(ClockText(42), "0:42");
    EXPECT_EQ(ClockText(725), "12:05");
    // 3723 = 3600 + 2 * 60 + 3; minutes gain a leading zero only once hours are shown.
    EXPECT_EQ(ClockText(3723), "1:02:03");
    EXPECT_EQ(ClockText(-5), "0:00");
}

}  // namespace
}  // namespace ryn::daily
