#pragma once

#include <cstddef>
#include <cstdint>

// Each fuzz target defines this, in the form libFuzzer calls; FuzzDriver.cpp
// calls it the same way when the compiler has no libFuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
