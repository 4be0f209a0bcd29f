/*
 * Plays a shopkeeper's entrance, greeting and exit. The figure's frame tells whether it has
 * spoken, which decides what a tap does.
 */
#include "city/Shopkeeper.h"

namespace dudezaru {
namespace {

enum class Pose { Silent = 1, Speaking };
enum class Cloud { Open = 11, Closing = 12, Closed = 20 };

constexpr double kEntrance = -422;
constexpr double kPlace = 123;
constexpr double kExit = -425;
constexpr Millis kComingIn = 700ms;

} // namespace

Shopkeeper::Shopkeeper(const GameContext& game, std::string_view greeting)
    : game_(game), greeting_(greeting) {}

void Shopkeeper::attend(Clip& figure) {
    // The flag outlives the page, so later visits skip the entrance and only wire the tap.
    if (!std::exchange(comparso_, true)) {
        game_.tweens.fromTo(figure, Prop::X, kEntrance, kPlace,
                            {.time = kComingIn, .ease = Ease::BackOut});
        figure.after(kComingIn, [this, &figure] { speak(figure); });
    }
    figure.onTap([this, &figure] { tapped(figure); });
}

void Shopkeeper::tapped(Clip& figure) {
    game_.sounds.tap();
    // A figure still sliding in or out ignores taps, so the two movements cannot overlap.
    if (game_.tweens.running(figure)) {
        return;
    }
    if (figure.shows(Pose::Silent)) {
        speak(figure);
        return;
    }
    figure["nuvola"].gotoAndPlay(Cloud::Closing);
    game_.tweens.to(figure, Prop::X, kExit, {.time = 1s, .ease = Ease::BackIn});
}

void Shopkeeper::speak(Clip& figure) const {
    figure.gotoAndStop(Pose::Speaking);
    Clip& nuvola = figure["nuvola"];
    nuvola["saluto.txt"].setText(std::string(greeting_));
    // The cloud halts here until a tap plays it on from `Closing`, and then halts for good at
    // `Closed`.
    nuvola.stopAt(Cloud::Open);
    nuvola.stopAt(Cloud::Closed);
    nuvola.play();
}

} // namespace dudezaru
