/*
 * Shortcuts shared by the online tests: a signed-in device, a way into the room or its menu, a
 * filter for logged requests and a direct line to a server that bypasses the game.
 */
#pragma once

#include "online/Servers.h"
#include "platform/online/CurlHttp.h"
#include "support/Playing.h"

namespace dudezaru {

/// A device whose player accepts the login.
inline Player::Options signedIn(const std::string& server = {}) {
    return {.login = LoginAnswer::Accept, .online = {.server = server}};
}

/// The requests of one kind since the log was last read.
inline std::vector<Request> asked(Player& player, const std::string& kind) {
    // Takes the whole log, so requests of other kinds are lost to later calls.
    std::vector<Request> requests = player.requests();
    std::erase_if(requests, [&](const Request& request) { return request.kind != kind; });
    return requests;
}

// Tests that must change saved values between getting the pet and entering the room run these
// steps themselves.
inline void enterWithPet(Player& player) {
    player.wait(10ms);
    givePet(player);
    openRoom(player);
}

// Needs the menu closed, because the same button also closes it.
inline void tapInMenu(Player& player, const std::string& button) {
    player.tap("barra.cmdShop");
    player.wait(800ms);
    player.tap("barra.shop." + button);
}

inline HttpResponse fetch(const std::string& server, HttpRequest request,
                          const std::string& authorities = {}) {
    Scheduler scheduler;
    CurlHttp http(scheduler, {.server = server, .holdClock = true, .authorities = authorities});
    HttpResponse response;
    http.send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
    // With holdClock set, this single step is enough for the answer to arrive, so the local
    // variables captured above are still alive.
    scheduler.advance(1ms);
    return response;
}

} // namespace dudezaru
