// A play time as the results show it: "0:42", "12:05", "1:02:03".
#pragma once

#include <string>

namespace ryn::daily {

std::string ClockText(int seconds);

}  // namespace ryn::daily
