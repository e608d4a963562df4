#pragma once
// The device's wall clock, which its owner can set to anything: UTC now and the local offset.
// The setting "os.clock_offset_seconds" moves it (to try what a changed clock does).
#include <cstdint>

namespace vq::os {

/// Microseconds since 1970-01-01 UTC, as the device's clock says.
std::int64_t WallClockMicros();
/// The local time zone's offset from UTC at that moment, in seconds.
std::int64_t LocalUtcOffsetSeconds(std::int64_t utcMicros);

}  // namespace vq::os
