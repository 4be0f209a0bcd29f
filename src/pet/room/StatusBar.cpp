/*
 * Shows the needs as percentages and slides the menu panel between Y -1600 and 60. The panel's
 * visibility is the record of whether the menu is open, and fcmdShop() reads it to choose a
 * direction. menuShown reports true as the slide in begins, but false only once the panel is
 * hidden.
 */
#include "pet/room/StatusBar.h"

#include "pet/needs/NeedRecord.h"
#include "pet/room/Room.h"
#include "platform/Unicode.h"

namespace dudezaru {
namespace {

constexpr double kMenuHiddenY = -1600;
constexpr double kMenuShownY = 60;

/// The label of "fame" is "txtFame".
std::string labelOf(Key<double> need) {
    return "txt" + unicode::upper(need.name.substr(0, 1)) + std::string(need.name.substr(1));
}

} // namespace

StatusBar::StatusBar(const GameContext& game)
    : game_(game), barra_(game.root["barra"]), ripristinaSfnBarra_(game.scheduler) {
    barra_["cmdShop"].onPress([this] { fcmdShop(); });
    barra_["shop"].onSwipe([this](Direction direction) {
        if (direction == Direction::Up) {
            fcmdShop();
        }
    });
    // The Back key is heeded on platforms other than iOS. It is left alone while the city is open,
    // so that it does not also close the menu beneath.
    if (!game.platform.facts.iOS) {
        backKey_ = game.stage.keyPressed.connect([this](KeyPress press) {
            if (press == KeyPress::Back && barra_["shop"].visible() && !cityOpen(game_.root)) {
                closeMenu();
            }
        });
    }
    if (game.sho.hasName()) {
        barra_["shop.txtNome.txt"].setText(unicode::upper(game.sho.get(key::nome)));
    }
}

void StatusBar::showNeed(Key<double> need) {
    const int percent = wholePart(game_.sho.get(need));
    Clip& label = barra_[labelOf(need)];
    label["txt"].setText(std::to_string(percent) + "%");
    // Frames count from 1, so the gauge stands one ahead of the value: 0 goes to frame 1 and 42 to
    // frame 43. A label without a gauge shows just the text.
    if (Clip* gauge = label.find("barra_")) {
        gauge->gotoAndStop(wholePart(percent + 1.0));
    }
}

void StatusBar::fcmdShop() {
    barra_["_tutorialMenu"].hide();
    game_.sounds.tap();
    setPressed(true);
    ripristinaSfnBarra_.once(200ms, [this] { setPressed(false); });

    Clip& menu = barra_["shop"];
    menu["get_"].hide();
    if (menu.visible()) {
        closeMenu();
    } else {
        menu.show();
        menuShown(true);
        game_.tweens.fromTo(menu, Prop::Y, kMenuHiddenY, kMenuShownY,
                            {.time = 700ms, .ease = Ease::StrongOut});
    }
}

// The panel stays visible during the slide and is hidden when it ends, so a press of the button
// meanwhile still counts as closing.
void StatusBar::closeMenu() {
    game_.tweens.to(barra_["shop"], Prop::Y, kMenuHiddenY,
                    {.time = 500ms, .done = [this] { hideMenu(); }});
}

void StatusBar::hideMenu() {
    Clip& menu = barra_["shop"];
    // hideMenu() may be called from outside while the panel is sliding away. The slide's own call
    // then finds it hidden, and menuShown(false) does not fire twice.
    if (menu.visible()) {
        menu.hide();
        menuShown(false);
    }
}

// Works from fixed resting heights, not from the current ones, so quick presses cannot sink the
// bar further: a pressed icon is at 24 and a pressed label at 20.7. The icons are named from
// "ico1" in the order of kNeeds.
void StatusBar::setPressed(bool pressed) {
    constexpr double kIconY = 19;
    constexpr double kLabelY = 15.7;
    const double sink = pressed ? 5 : 0;
    barra_["sfnBarra"].setY(sink);
    barra_["lblMenu"].setY(kLabelY + sink);
    for (int icon = 0; const SavedNeed& need : kNeeds) {
        barra_["ico" + std::to_string(++icon)].setY(kIconY + sink);
        barra_[labelOf(need.key)].setY(kLabelY + sink);
    }
}

} // namespace dudezaru
