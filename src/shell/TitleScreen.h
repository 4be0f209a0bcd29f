#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The start screen: its entrance, its words in the device's language, and Play. The login offer
/// and the status lines belong to the login, which also brings Play out on a first start.
class TitleScreen {
public:
    explicit TitleScreen(const GameContext& game);

    /// Fires when Play is tapped, before anything else is done.
    Signal<> leaving;

private:
    void showLanguage() const;
    void animate() const;
    /// Draws ahead the screen that Play will lead to.
    void preloadNext() const;
    /// Leads to the room if the record holds a pet, and else to the story, even if a step fails.
    void fcmdPlay();
    void zoomIntoRoom();

    const GameContext& game_;
    Delay vaiInMain_;
};

} // namespace dudezaru
