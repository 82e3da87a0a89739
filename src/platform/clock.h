// The millisecond tick clock and sleeping.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary start, never going backwards, never wrapping.
int64_t TickCountMs();
void SleepMs(int64_t ms);
