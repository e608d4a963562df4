/*
 * Reads CLOCK_BOOTTIME and joins its seconds and nanoseconds into whole milliseconds, dropping the
 * remainder.
 */
#include "platform/os/BootClock.h"

#include <time.h>

namespace vq::os {

std::int64_t BootClockMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace vq::os
