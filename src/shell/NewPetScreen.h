#pragma once

#include "shell/EggChoice.h"
#include "shell/MayorWelcome.h"
#include "shell/Story.h"

namespace dudezaru {

/// The way to a first pet: the story, then the mayor, then the eggs. It begins when it is made, and
/// does nothing more once the room has opened.
class NewPetScreen {
public:
    NewPetScreen(const GameContext& game, SyncBanner& banner)
        : story_(game, banner), mayor_(game), eggs_(game) {
        story_.ending.connect([this] { mayor_.preload(); });
        story_.ended.connect([this, &game] {
            mayor_.iniziaDiscorsoSindaco();
            // The screen is white for a moment, which hides the reading of the room's art.
            game.root.preload(Screen::Room, Screen::Room);
        });
        mayor_.ended.connect([this] { eggs_.present(); });
    }

private:
    Story story_;
    MayorWelcome mayor_;
    EggChoice eggs_;
};

} // namespace dudezaru
