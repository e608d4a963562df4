#pragma once
// Milliseconds since the machine started, sleep included; the user cannot set it.
#include <cstdint>

namespace vq::os {

std::int64_t BootClockMilliseconds();

}  // namespace vq::os
