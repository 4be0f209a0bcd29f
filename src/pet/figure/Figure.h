#pragma once

#include "state/GameContext.h"

namespace dudezaru {

/// The direction from `part` to a point given in the coordinates around it, in degrees clockwise
/// from the right.
double bearing(const Clip& part, Point point);

/// The clips of the pet, dressed in the looks of the save record.
class Figure {
public:
    /// Where the pet stands in a room.
    static constexpr Point kPlace{242, 560};
    /// The y of `corpo` at rest.
    static constexpr double kRestHeight = 73.3;

    explicit Figure(const GameContext& game);

    /// Each shows the look that the record now holds. The status bar takes the body colour too.
    void paintColour();
    void paintPupils();
    void paintShape();
    void paintFreckles();
    /// Tucks the ears into the hat that shows, or lets them out. To be called when the hat changes.
    void fitHat();

    /// Puts the pet upright in its place, at its usual size, standing on its shadow.
    void standInPlace();
    void setWalking(bool walking);

    /// The whole figure.
    Clip& Pomberl;
    Clip& ombra;
    Clip& piedi;
    /// The holder that bobs, tilts and mirrors the body.
    Clip& corpo;
    /// The body, with the face, the arms and the clothes in it.
    Clip& body;
    Clip& bocca;

private:
    const GameContext& game_;
};

} // namespace dudezaru
