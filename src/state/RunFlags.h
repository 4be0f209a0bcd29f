#pragma once

#include <string>

namespace dudezaru {

/// What several features share for one run of the app. None of it is saved.
struct RunFlags {
    /// The tutorial's hints are on.
    bool varTutorial = false;
    /// A mini-game is open.
    bool staGiocando = false;
    /// Coins won in the open mini-game, paid out when it is left.
    int soldiVinti = 0;
    /// The social user id; "-1" is none.
    std::string userFbID = "-1";
};

} // namespace dudezaru
