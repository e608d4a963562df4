/*
 * Converts between the device clock, local ticks and a packed UTC form. The offset to local time
 * is looked up for the moment concerned, not held as a constant.
 */
#include "data/DateTime.h"

#include <cmath>

#include "platform/os/WallClock.h"

namespace {
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kLocalKind = 0x8000'0000'0000'0000ull;

// One microsecond is 10 ticks.
std::int64_t UtcTicksNow() { return kUnixEpochTicks + vq::os::WallClockMicros() * 10; }

std::int64_t OffsetTicks(std::int64_t utcTicks) {
    std::int64_t micros = (utcTicks - kUnixEpochTicks) / 10;
    return vq::os::LocalUtcOffsetSeconds(micros) * TimeSpan::TicksPerSecond;
}
}  // namespace

DateTime DateTime::Now() {
    std::int64_t utc = UtcTicksNow();
    return {utc + OffsetTicks(utc)};
}

std::optional<DateTime> DateTime::AddSeconds(double seconds) const {
    double ticks = static_cast<double>(Ticks) + seconds * TimeSpan::TicksPerSecond;
    // NaN would slip through both comparisons, so finiteness is tested first; the range must hold
    // before the cast to an integer.
    if (!std::isfinite(ticks) || ticks < 0 || ticks > static_cast<double>(MaxTicks)) return std::nullopt;
    return DateTime{static_cast<std::int64_t>(ticks)};
}

std::int64_t DateTime::ToBinary() const {
    std::int64_t utc = Ticks - OffsetTicks(Ticks);
    // Early in year 1, east of UTC, the subtraction goes below zero, which would spill into the
    // flag bits.
    if (utc < 0) utc = 0;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(utc) & kTicksMask) | kLocalKind);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t packed) {
    auto bits = static_cast<std::uint64_t>(packed);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if ((bits & kLocalKind) != 0) ticks += OffsetTicks(ticks);  // stored as UTC, wanted local
    // Tested after the offset, which can push a moment near either end out of range. With the top
    // bit clear, the ticks are taken as they stand.
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime{ticks};
}
