#pragma once

#include "platform/stage/Image.h"

#include <optional>

namespace dudezaru {

enum class Lens { Default, Front };

struct CaptureMode {
    int width;
    int height;
    int framesPerSecond;
};

/// The device's cameras, one at a time.
class Camera {
public:
    virtual ~Camera() = default;

    /// Starts capturing, in place of any capture that runs. False if there is no such camera.
    virtual bool open(Lens lens, CaptureMode mode) = 0;
    /// The answer is not reported: without the permission no pictures come.
    virtual void requestPermission() {}
    /// The newest picture, if one has come since the last call. Never waits.
    virtual std::optional<Image> takeFrame() = 0;
    /// Gives the camera back to the device.
    virtual void close() = 0;
};

} // namespace dudezaru
