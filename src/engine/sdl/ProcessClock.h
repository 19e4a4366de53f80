// How long the program has been running, for the start-up time the log reports: from the process's
// start where the system tells it (Linux, Android: /proc), else from the first call.
#pragma once

namespace ryn {

double MillisecondsSinceProcessStart();

}  // namespace ryn
