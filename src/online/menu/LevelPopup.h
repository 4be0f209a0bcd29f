#pragma once

#include "online/social/Login.h"

namespace dudezaru {

class Wallet;

/// Wires the two buttons of `popUpLevel`: Close, and a share that pays when it is completed.
void wireLevelPopup(Clip& popUpLevel, Login& login, Wallet& wallet);

} // namespace dudezaru
