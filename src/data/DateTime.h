#pragma once
// Moments and spans in 100-nanosecond ticks, counted from midnight at the start of 1 January of
// year 1, as phone platforms store them. Moments here are local times.
#include <cstdint>
#include <optional>

struct TimeSpan {
    std::int64_t Ticks = 0;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static TimeSpan FromSeconds(double s) { return {static_cast<std::int64_t>(s * TicksPerSecond)}; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    int Hours() const { return static_cast<int>((Ticks / (TicksPerSecond * 3600)) % 24); }
    int Minutes() const { return static_cast<int>((Ticks / (TicksPerSecond * 60)) % 60); }
    int Seconds() const { return static_cast<int>((Ticks / TicksPerSecond) % 60); }
    TimeSpan operator+(TimeSpan o) const { return {Ticks + o.Ticks}; }
    TimeSpan operator-(TimeSpan o) const { return {Ticks - o.Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
    std::int64_t Ticks = 0;  // local time

    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // end of year 9999
    /// The device's local time now.
    static DateTime Now();
    /// Adds seconds; nothing when the result leaves the representable range.
    std::optional<DateTime> AddSeconds(double seconds) const;
    DateTime operator+(TimeSpan s) const { return {Ticks + s.Ticks}; }
    TimeSpan operator-(DateTime o) const { return {Ticks - o.Ticks}; }
    auto operator<=>(const DateTime&) const = default;

    /// The packed 64-bit form of a local time: its UTC ticks with the top bit set.
    std::int64_t ToBinary() const;
    /// Back from the packed form to local time; nothing when the value is out of range.
    static std::optional<DateTime> FromBinary(std::int64_t packed);
    /// Day number (days since year 1), for "is it another day" checks.
    std::int64_t DayNumber() const { return Ticks / (TimeSpan::TicksPerSecond * 86400); }
};
