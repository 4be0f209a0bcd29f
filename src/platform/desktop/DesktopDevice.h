#pragma once

#include "platform/services/Device.h"
#include "platform/services/WallClock.h"

namespace dudezaru {

class SystemClock final : public WallClock {
public:
    double now() const override;
};

/// The browser, the screen saver, and a game controller's rumble in place of a vibration.
class DesktopDevice final : public Device {
public:
    /// Looks for a game controller and an accelerometer, which can take a moment.
    static void findHardware();
    /// The language code of the system's locale.
    static std::string systemLanguage();

    void openUrl(const std::string& url) override;
    void vibrate(Millis time) override;
    void keepAwake() override;
};

} // namespace dudezaru
