/*
 * Small helpers for naming, placing and showing the controls of the pages.
 */
#include "city/Controls.h"

namespace dudezaru {

std::string numbered(std::string_view stem, int number) {
    return std::string(stem) + (number < 10 ? "0" : "") + std::to_string(number);
}

void lift(const GameContext& game, Clip& page, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        Clip& control = page[name];
        control.setY(control.y() - game.stage.extraHeight());
    }
}

void dropIn(const GameContext& game, Clip& panel) {
    constexpr double kDrop = 40;
    // A drop still under way is ended first; otherwise `y` would be read in mid-fall and taken for
    // the panel's resting place.
    game.tweens.finish(panel);
    panel.show();
    game.tweens.fromTo(panel, Prop::Y, panel.y() - kDrop, panel.y(),
                       {.time = 250ms, .ease = Ease::BackOut});
}

} // namespace dudezaru
