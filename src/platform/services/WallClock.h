#pragma once

namespace dudezaru {

struct LocalTime {
    int year;
    /// 0 (January) to 11.
    int month;
    /// 1 to 31.
    int day;
    /// 0 (Sunday) to 6.
    int weekday;
    int hour;
    int minute;
};

/// The device's clock, which the player can set and which runs on in the background.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Milliseconds since 1970.
    virtual double now() const = 0;
    LocalTime localTime() const;
};

} // namespace dudezaru
