#pragma once

#include <chrono>
#include <string>

namespace dudezaru {

struct Notification {
    int id = 0;
    std::string alert;
    std::string title;
    std::string body;
    /// The name of a sound file.
    std::string sound;
    std::chrono::seconds delay{};
};

/// Reminders that the device shows while the app is away.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Names the one channel on which they come.
    virtual void setChannel(const std::string& name) = 0;
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
};

} // namespace dudezaru
