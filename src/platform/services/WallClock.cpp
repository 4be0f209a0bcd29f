/*
 * Splits the time from `now()`, cut to whole seconds, into local calendar fields; January is month
 * 0, Sunday weekday 0.
 */
#include "platform/services/WallClock.h"

#include <ctime>

namespace dudezaru {

LocalTime WallClock::localTime() const {
    const auto seconds = static_cast<std::time_t>(now() / 1000);
    std::tm time{};
    localtime_r(&seconds, &time);
    return {time.tm_year + 1900, time.tm_mon,  time.tm_mday,
            time.tm_wday,        time.tm_hour, time.tm_min};
}

} // namespace dudezaru
