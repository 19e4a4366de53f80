// The week's table. The bands split the span of the shipped levels' figures (measured with
// `levelgen grade` over all 680 files: 1.6 to 644, the middle nine tenths 4 to 106) into seven
// steps of equal ratio between the 5th and the 95th percentile, Monday's reaching down to the
// easiest level and Sunday's up to the hardest. Board sizes and densities are set so most tries
// land in their band.
#include "dailylevel/DailySchedule.h"

#include <array>
#include <stdexcept>

namespace ryn::daily {

namespace {

using enum Mechanic;

const std::array<DaySchedule, 7> kWeek{{
    {{1.5, 6.5}, 5, 6, 1.15, {Double}},
    {{6.5, 10.5}, 7, 8, 1.3, {OneWay, Double}},
    {{10.5, 16.5}, 8, 9, 1.35, {Orange, Magenta, Double}},
    {{16.5, 26.0}, 10, 11, 1.4, {WarpPair, OneWay, Double}},
    {{26.0, 42.0}, 8, 9, 1.4, {WarpMaker, Double}},
    {{42.0, 67.0}, 9, 10, 1.45, {GreenArrow, WarpMaker, OneWay, Double}},
    {{67.0, 650.0}, 10, 11, 1.5, {Purple, WarpMaker, OneWay, Double}},
}};

}  // namespace

const DaySchedule& ScheduleOf(int isoWeekday) {
    if (isoWeekday < 1 || isoWeekday > 7) throw std::out_of_range("weekday " + std::to_string(isoWeekday));
    return kWeek[static_cast<std::size_t>(isoWeekday - 1)];
}

}  // namespace ryn::daily
