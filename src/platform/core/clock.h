#pragma once

#include <atomic>
#include <cstdint>

namespace kelmar {

/// The only source of time for the loop and the services. May be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from an arbitrary start; never goes back.
    virtual double Now() const = 0;
    /// Whole seconds since 1970 in UTC.
    virtual int64_t UtcSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double Now() const override;
    int64_t UtcSeconds() const override;
};

/// Moves only when told to. Starts at noon of a fixed day.
class VirtualClock final : public Clock {
public:
    void Advance(double seconds) { now = now + seconds; }

    double Now() const override { return now; }
    int64_t UtcSeconds() const override { return START_UTC + static_cast<int64_t>(now); }

private:
    static constexpr int64_t START_UTC = 1'767'268'800;

    std::atomic<double> now = 0;
};

} // namespace kelmar
