#pragma once

#include "drive/Player.h"

#include <iosfwd>

namespace dudezaru {

/// Carries out the commands of docs/driver.md, a line at a time, printing to `output`. Stops at the
/// first that cannot be done, with a `PlayError` that begins with its line number.
void runScript(Player& player, std::istream& input, std::ostream& output);

} // namespace dudezaru
