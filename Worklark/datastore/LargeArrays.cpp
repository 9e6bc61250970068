/*
 * Rounds a range inward to 2 MB boundaries and advises the kernel to back the rest with huge
 * pages, ignoring a refusal.
 */
#include "LargeArrays.h"

#include <cstdint>

#include <sys/mman.h>

namespace wl {

void preferHugePages(const void *begin, size_t bytes)
{
    constexpr uintptr_t hugePage = uintptr_t(2) << 20;
    const auto start = reinterpret_cast<uintptr_t>(begin);
    // Start rounds up and end rounds down: 1 MB to 5 MB becomes 2 MB to 4 MB.
    const uintptr_t from = (start + hugePage - 1) & ~(hugePage - 1);
    const uintptr_t to = (start + bytes) & ~(hugePage - 1);
    if (to > from) {
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
    }
}

} // namespace wl
