/*
 * One process-wide atomic flag behind three functions, readable and settable from any thread.
 */
#include "WritesFrozen.h"

#include <atomic>

namespace wl {

namespace {
std::atomic_bool frozen{false};
} // namespace

bool writesFrozen()
{
    return frozen.load();
}

void freezeWrites()
{
    frozen.store(true);
}

void testing::unfreezeWrites()
{
    frozen.store(false);
}

} // namespace wl
