#pragma once

#include "online/cloud/CloudSync.h"
#include "online/photo/BirthPost.h"

namespace dudezaru {

/// The popup `popUpNome`, which proposes a name for a pet that has none and takes the player's.
class NamePopup {
public:
    NamePopup(const GameContext& game, Home& home, CloudSync& sync, BirthPost& birthPost);

private:
    void fcmdSi();

    GameContext game_;
    Home& home_;
    CloudSync& sync_;
    BirthPost& birthPost_;
    Clip& popUpNome_;
    Clip& field_;
};

} // namespace dudezaru
