// A year of consecutive days: every day's level passes the checks a shipped level passes (its
// solution replays to a clear, the solver is quick, every line is asked for, the board and sign
// rules hold) and its figure lies in its weekday's band.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "daily/CalendarDay.h"
#include "dailylevel/DailyLevel.h"
#include "dailylevel/DailySchedule.h"
#include "levelgen/LevelVerifier.h"
#include "support/SampleStride.h"

namespace ryn::daily {
namespace {

using namespace std::chrono_literals;

// A place of the last world, where every mechanic is known and may be mixed: the checks of a
// level file on its own, with no first showing to teach.
constexpr LevelId kAnyMechanic{6, 100};

TEST(DailyYearTest, EveryDayVerifiesAndLiesInItsBand) {
    const Day first{2027y, std::chrono::January, 1d};
    for (int i = 0; i < 365; i += test::SampleStride()) {
        const Day day = AddDays(first, i);
        SCOPED_TRACE(DayText(day));
        const DailyLevel level = MakeDailyLevel(day);
        EXPECT_EQ(levelgen::VerifyLevelText(level.text, kAnyMechanic), "");
        const FigureBand band = ScheduleOf(IsoWeekday(day)).band;
        EXPECT_TRUE(level.inBand);
        EXPECT_GE(level.grade.figure, band.low);
        EXPECT_LT(level.grade.figure, band.high);
    }
}

}  // namespace
}  // namespace ryn::daily
