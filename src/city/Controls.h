#pragma once

#include "state/GameContext.h"

#include <initializer_list>

namespace dudezaru {

/// The instance name of place `number` in a row of like clips: "scaf" and 7 give "scaf07".
std::string numbered(std::string_view stem, int number);

/// Raises freshly made children of `page` by the screen's extra height, so that they keep their
/// distance from its top.
void lift(const GameContext& game, Clip& page, std::initializer_list<std::string_view> names);

/// Shows a panel, which drops into its place.
void dropIn(const GameContext& game, Clip& panel);

/// The number `steps` on from `number` in a ring of 1 to `count`; `steps` is 1 or -1.
constexpr int around(int number, int steps, int count) {
    return (number - 1 + steps + count) % count + 1;
}

} // namespace dudezaru
