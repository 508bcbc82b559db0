#pragma once
// The property test of the generated store over random programs (RandomProgramHdlTest.cpp).

#include <cstdint>

// Adds a test that checks the seeds first to last, besides the fixed ones that every run
// checks (the test program's option --seeds=FIRST-LAST).
void RegisterSeedRange(uint32_t first, uint32_t last);
