#pragma once

#include "platform/Random.h"
#include "platform/Signal.h"
#include "platform/motion/Timer.h"
#include "platform/motion/Tweens.h"
#include "platform/services/Audio.h"
#include "platform/services/Camera.h"
#include "platform/services/CloudDatabase.h"
#include "platform/services/Device.h"
#include "platform/services/Http.h"
#include "platform/services/Notifications.h"
#include "platform/services/Push.h"
#include "platform/services/Rating.h"
#include "platform/services/Social.h"
#include "platform/services/WallClock.h"
#include "platform/stage/Stage.h"

#include <filesystem>

namespace dudezaru {

/// All that the game asks of a device. A back end makes one, gives it its services and feeds it
/// time and input.
class Platform {
public:
    struct Setup {
        DeviceFacts facts;
        ScreenSize screen;
        std::filesystem::path assetFolder;
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
    };

    explicit Platform(const Setup& setup);

    /// Lets game time pass; does nothing in the background.
    void advance(Millis span);
    /// Sends the app to the background or brings it back. A repeated call does nothing.
    void setActive(bool active);
    bool active() const { return active_; }

    const DeviceFacts facts;
    /// Where the stores live.
    const std::filesystem::path dataFolder;

    Scheduler scheduler;
    Tweens tweens{scheduler};
    Random random;
    ArtLibrary art;
    Stage stage;

    Signal<> activated;
    Signal<> deactivated;
    Signal<Acceleration> accelerometer;

    std::unique_ptr<WallClock> clock;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Device> device;
    std::unique_ptr<Camera> camera;

    std::unique_ptr<Http> http;
    std::unique_ptr<Social> social;
    std::unique_ptr<CloudDatabase> database;
    std::unique_ptr<Push> push;
    std::unique_ptr<Rating> rating;

private:
    bool active_ = true;
};

} // namespace dudezaru
