#pragma once

#include "platform/headless/RequestLog.h"
#include "platform/online/OnlineServices.h"

namespace dudezaru {

/// How the social network of a headless device answers.
enum class LoginAnswer {
    /// Signs in as "Test Player" (id 1001) and completes every dialog, picking the friend 2001.
    Accept,
    Cancel,
    Error,
    /// There is no such service.
    Absent,
    /// The desktop's sheet of local profiles asks the player.
    Local,
};

/// Gives the platform its online services, which note in `log` what they are asked for. Shared
/// photos go to `pictures` in the data folder. Unless `options` name a source, the camera opens but
/// gives no picture.
void addHeadlessOnlineServices(Platform& platform, LoginAnswer login, const OnlineOptions& options,
                               RequestLog& log);

} // namespace dudezaru
