// How the C library's allocator treats the program's large blocks (frames, text images, masks).
#pragma once

namespace ryn {

// Makes every block of 128 KB or more a mapping of its own, given back to the system when freed. By
// default glibc raises that threshold to the size of each such block freed, after which a panel that
// grows in takes its masks from the heap, whose freed pages stay with the process: memory then rose in
// steps with each new kind of screen and never fell. Elsewhere nothing changes.
void KeepLargeBlocksMapped();

}  // namespace ryn
