/*
 * Reads the system clock in microseconds, shifted by a setting, and asks localtime_r for the zone
 * offset in force at a given moment.
 */
#include "platform/os/WallClock.h"

#include <chrono>
#include <ctime>

#include "platform/core/Settings.h"

namespace vq::os {

std::int64_t WallClockMicros() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // An offset of 1.5 adds 1500000 microseconds; a negative one sets the clock back.
    return micros + static_cast<std::int64_t>(settings::GetFloat("os.clock_offset_seconds", 0) * 1e6);
}

std::int64_t LocalUtcOffsetSeconds(std::int64_t utcMicros) {
    std::time_t t = static_cast<std::time_t>(utcMicros / 1000000);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace vq::os
