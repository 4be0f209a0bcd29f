#pragma once

#include "pet/figure/Pet.h"

namespace dudezaru {

/// The sneeze, and the drops that it leaves on the screen to be rubbed away.
class Sneeze {
public:
    Sneeze(const GameContext& game, Pet& pet);

    void starnutisci();

private:
    void burst();

    const GameContext& game_;
    Pet& pet_;
    Clip& muco_;
};

} // namespace dudezaru
