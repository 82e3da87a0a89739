// The millisecond tick clock and sleeping.
#pragma once

#include <cstdint>
#include <string>

// Milliseconds since an arbitrary start, never going backwards, never wrapping.
int64_t TickCountMs();
void SleepMs(int64_t ms);
// The local date and time now, in a strftime format ("%Y-%m-%d %H:%M").
std::string LocalTimeText(const char* format);

// A source of the tick count: the real clock in the program, a virtual one in tests.
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual int64_t TickCount() const = 0;
};
