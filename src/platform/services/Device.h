#pragma once

#include "platform/motion/Time.h"

#include <string>
#include <string_view>

namespace dudezaru {

struct DeviceFacts {
    /// Such as "it" or "zh-TW".
    std::string language = "en";
    bool iOS = false;
};

/// The language code for a locale name: "it_IT.UTF-8" gives "it", "zh_TW" gives "zh-TW".
std::string languageCode(std::string_view locale);

/// One reading of the accelerometer, signed, in g.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// Small requests to the device. None of them reports a failure.
class Device {
public:
    virtual ~Device() = default;

    /// Opens a web address in the browser; an empty one opens nothing.
    virtual void openUrl(const std::string& url) = 0;
    virtual void vibrate(Millis time) = 0;
    virtual void keepAwake() = 0;
};

} // namespace dudezaru
