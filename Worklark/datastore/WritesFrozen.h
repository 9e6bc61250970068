#pragma once

namespace wl {

// Set by a restore, the removal of the program and the phase self-test; never
// cleared again in the same process. While set, nothing writes the data file,
// no backup is made and no sync pass starts.
bool writesFrozen();
void freezeWrites();

namespace testing {
// Only for test programs, which run many cases in one process.
void unfreezeWrites();
} // namespace testing

} // namespace wl
