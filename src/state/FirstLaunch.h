// The first-launch values of every preference key, written once on the very first start.
#pragma once

namespace ryn {

struct FirstLaunch final {
    // When the launch counter "data0" reads 0, writes the first-launch value of every key the table
    // gives one, in the table's order, except keys the store already holds: a damaged counter must
    // not write first-launch values over stored progress and coins. `dayOfYear` fills the day keys.
    // True when the counter read 0.
    static bool WriteIfFirst(int dayOfYear);
};

}  // namespace ryn
