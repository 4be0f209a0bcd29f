/*
 * Shows the clip at full opacity, fades it out over 400 ms and then hides it.
 */
#include "pet/room/WhiteFlash.h"

namespace dudezaru {

void vaiLuceBianca(const GameContext& game) {
    Clip& flash = game.root["luceBianca"];
    flash.show();
    game.tweens.fromTo(flash, Prop::Alpha, 1, 0,
                       {.time = 400ms, .ease = Ease::StrongIn, .done = [&flash] { flash.hide(); }});
}

} // namespace dudezaru
