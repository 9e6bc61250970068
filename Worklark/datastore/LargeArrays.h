#pragma once

#include <cstddef>

namespace wl {

// The arrays a load fills at once (the sessions, their index) are megabytes of fresh memory:
// asking for them to be backed by huge pages, before anything is written to them, takes the
// kernel one page fault per 2 MB of them instead of one per 4 KB. Only the whole huge pages
// inside the range are affected; nothing changes where the kernel offers none.
void preferHugePages(const void *begin, size_t bytes);

} // namespace wl
