#pragma once

#include "online/social/Login.h"

namespace dudezaru {

class LevelCard;
class Wallet;

/// Wires the level card's share, which pays when it is completed and then closes the card.
void wireLevelPopup(LevelCard& card, Login& login, Wallet& wallet);

} // namespace dudezaru
