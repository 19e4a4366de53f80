// A fixed mmap threshold where the C library has one (glibc).
#include "app/LargeBlocks.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace ryn {

void KeepLargeBlocksMapped() {
#if defined(M_MMAP_THRESHOLD)
    // Setting the threshold at all stops glibc from moving it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace ryn
