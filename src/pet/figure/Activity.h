#pragma once

namespace dudezaru {

/// What the pet is in the middle of. Each behaviour sets its own flag and yields to the others'.
struct Activity {
    bool pmbToccato = false;      ///< Being stroked.
    bool lavando = false;         ///< Being washed.
    bool isDragging = false;      ///< Food, soap or medicine is in the player's hand.
    bool starnutendo = false;     ///< Sneezing.
    bool staBallando = false;     ///< Dancing.
    bool staSulloSchermo = false; ///< Out of its place, to press against the screen.
    bool baciando = false;        ///< Kissing.
    bool linguaccia = false;      ///< Sticking its tongue out.
    bool grattandosi = false;     ///< Scratching itself.
    bool alzato = false;          ///< Stretched up for one idle tick.
    bool abbassato = false;       ///< Crouched for one idle tick.
};

} // namespace dudezaru
