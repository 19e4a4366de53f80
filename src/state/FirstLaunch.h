// The first-launch values of every preference key, written once on the very first start.
#pragma once

namespace ryn {

struct FirstLaunch final {
    // Writes every key the table gives a first-launch value, in the table's order, when the launch
    // counter "data0" still reads 0; `dayOfYear` fills the day keys. True when it wrote them.
    static bool WriteIfFirst(int dayOfYear);
};

}  // namespace ryn
