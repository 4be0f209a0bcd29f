#pragma once

#include "pet/figure/Pet.h"

namespace dudezaru {

/// The eight dances, and the radio that starts one.
class Dance {
public:
    Dance(const GameContext& game, Pet& pet);

    /// Starts a dance drawn at random, unless the pet is out of sight or being cared for.
    void iniziaABallare();

private:
    void fcmdRadio();
    void stopBalla();

    const GameContext& game_;
    Pet& pet_;
    Delay bastaBallare_;
    Delay pronunciaFraseBallo_;
    Delay reprise_;
};

} // namespace dudezaru
