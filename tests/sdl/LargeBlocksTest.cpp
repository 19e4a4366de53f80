// Large blocks stay mappings of their own, so freeing them gives their memory back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/LargeBlocks.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace ryn {
namespace {

#if defined(M_MMAP_THRESHOLD)
TEST(LargeBlocksTest, ABlockSmallerThanOneFreedBeforeIsStillMapped) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator stands in for glibc's, which this test is about";
#endif
    // Through a volatile pointer, so the compiler cannot leave out a block nothing reads.
    void* (*volatile allocate)(std::size_t) = std::malloc;
    KeepLargeBlocksMapped();
    // Freeing a 2 MB mapping is what moves glibc's own threshold up past the next block.
    std::free(allocate(2 << 20));
    const auto before = mallinfo2().hblkhd;
    void* block = allocate(900 << 10);
    EXPECT_GE(mallinfo2().hblkhd, before + (900 << 10)) << before;
    std::free(block);
}
#endif

}  // namespace
}  // namespace ryn
