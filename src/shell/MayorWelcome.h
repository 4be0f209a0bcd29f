#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The mayor's eleven lines, each brought on by a tap. The welcome takes every touch until he has
/// left.
class MayorWelcome {
public:
    explicit MayorWelcome(const GameContext& game);

    void preload();
    /// Shows the welcome: the mayor rises, and his first line comes by itself.
    void iniziaDiscorsoSindaco();

    /// Fires when the mayor has left and the welcome is hidden.
    Signal<> ended;

private:
    void say(std::size_t line);
    void continuaDiscorsoSindaco();
    void leave();

    const GameContext& game_;
    Clip& sindacoLevel_;
    Clip& nuvola_;
};

} // namespace dudezaru
