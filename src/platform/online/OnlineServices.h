#pragma once

#include "platform/Platform.h"

namespace dudezaru {

/// Told of what a stand-in is asked for: a kind, such as "push", and its details.
using Witness = std::function<void(std::string kind, std::map<std::string, Value> details)>;

/// Requests to `server`, or to a web service inside the game if that is empty. For `holdClock` see
/// `CurlHttp`. Throws `std::invalid_argument` for what is no HTTP or HTTPS address.
std::unique_ptr<Http> connectTo(std::string server, Platform& platform, bool holdClock);

/// Gives a platform that has its `http` the cloud database, and push and rating services that
/// accept everything and only tell `witness`.
void addServerServices(Platform& platform, const Witness& witness);

struct OnlineOptions {
    /// Empty for the web service inside the game.
    std::string server{};
    /// A GStreamer source; empty for the first camera.
    std::string camera{};
};

/// Gives the platform all the online services of a desktop.
void addDesktopOnlineServices(Platform& platform, const OnlineOptions& options);

} // namespace dudezaru
