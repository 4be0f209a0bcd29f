#pragma once

#include "online/social/Login.h"

namespace dudezaru {

/// What is online from the start of the app: the login and the cloud copy of the pet.
struct Online {
    explicit Online(const GameContext& game)
        : banner(game), sync(game, banner), login(game, banner, sync) {}

    SyncBanner banner;
    CloudSync sync;
    Login login;
};

} // namespace dudezaru
