#pragma once

#include "pet/figure/Activity.h"
#include "pet/figure/Figure.h"

namespace dudezaru {

/// The two arms. Rotation 0 hangs down.
class Arms {
public:
    Arms(const GameContext& game, Figure& figure, Activity& doing);

    /// Swings both arms towards a point of the body, and lets them follow the finger from then on.
    void reachFor(Point point);
    /// Points at once, if the arms follow the finger or the pet is being stroked.
    void follow(Point point);
    /// Lets the arms fall.
    void letGo();
    bool following() const { return muoviBraccia_; }
    /// Ends whatever the arms are doing by themselves.
    void still();

    void grattati();
    void scuotiBraccia();
    /// Swings the arms to these rotations.
    void swing(double left, double right, const Timing& timing);

    Clip& braccioSX;
    Clip& braccioDX;

private:
    const GameContext& game_;
    Activity& doing_;
    bool muoviBraccia_ = false;
};

} // namespace dudezaru
