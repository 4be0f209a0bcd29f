#pragma once

#include "platform/stage/Painter.h"
#include "platform/stage/Stage.h"

namespace dudezaru {

/// Paints a stage frame after frame as the window does, to compare the outcome with a fresh
/// picture.
class PaintCheck {
public:
    explicit PaintCheck(Stage& stage);

    void paint() { painter_.paint(); }
    /// Lets the canvas come to rest. Throws `BrokenRule` if it then differs from a picture painted
    /// from nothing, and leaves both in the temporary folder.
    void compare();

private:
    Stage& stage_;
    Image canvas_;
    Painter painter_;
};

} // namespace dudezaru
