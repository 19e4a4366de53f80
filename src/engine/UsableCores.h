// How many cores this process may run on at once: where the system says, its own affinity (a run
// pinned to one core with taskset gets 1), else what the standard library counts; at least 1. Work
// split across threads is split no finer than this, so a process on one core starts no thread that
// could only wait its turn.
#pragma once

namespace ryn {

unsigned UsableCores();

}  // namespace ryn
