// The tick clock is the steady clock: wall-clock changes never make a pause run long or short.
#include "platform/clock.h"

#include <chrono>
#include <thread>

int64_t TickCountMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SleepMs(int64_t ms) {
    if (ms <= 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
