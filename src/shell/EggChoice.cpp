/*
 * Lets the player choose between two eggs and makes the pet from the choice. The constructor only
 * sets up the handlers, while present() brings the clips in; taps count once a clip is fully
 * opaque. An egg that reaches its rest frame starts a chain of timers that replay its wobble. The
 * handlers hold `this`, so the object must stay where it was made.
 */
#include "shell/EggChoice.h"

#include "pet/needs/Birth.h"

#include <array>

namespace dudezaru {
namespace {

struct Offer {
    std::string_view egg;
    std::string_view cradle;
    bool isFemmina;
    int wobbleFrame;
    int restFrame;
};

// Static, so the handlers may keep references to the entries.
constexpr auto kOffers = std::to_array<Offer>({
    {"SceltaFemmina", "CullaF", true, 37, 75},
    {"SceltaMaschio", "CullaM", false, 46, 84},
});

} // namespace

EggChoice::EggChoice(const GameContext& game) : game_(game) {
    for (const Offer& offer : kOffers) {
        for (const std::string_view name : {offer.egg, offer.cradle}) {
            Clip& choice = game.root[name];
            choice.onTap([this, &choice, &offer] {
                // Until it has faded in, the player cannot know what lies under the finger.
                if (choice.alpha() >= 1) {
                    choose(offer.isFemmina);
                }
            });
        }
        Clip& egg = game.root[offer.egg]["uovo"];
        egg.onFrame(offer.restFrame, [this, &egg, &offer] {
            egg.stop();
            // From here on the egg only has to stop at its rest, as wobbleLater() renews itself
            // and must be started just once.
            egg.onFrame(offer.restFrame, [&egg] { egg.stop(); });
            wobbleLater(egg, offer.wobbleFrame);
        });
    }
}

void EggChoice::present() const {
    const auto bringIn = [this](std::string_view name) {
        Clip& clip = game_.root[name];
        game_.tweens.to(clip, Prop::Alpha, 1, {.time = 200ms});
        // Starts 60 units above the place where the art has the clip and falls to it.
        game_.tweens.fromTo(clip, Prop::Y, clip.y() - 60, clip.y(),
                            {.time = 600ms, .ease = Ease::BounceOut});
    };
    bringIn("invito");
    for (const Offer& offer : kOffers) {
        bringIn(offer.egg);
        bringIn(offer.cradle);
    }
}

void EggChoice::wobbleLater(Clip& egg, int wobbleFrame) const {
    // If next() gives 0.5 the pause is 2300 ms. It runs from the start of the previous wobble, not
    // from its end.
    egg.after(1300ms + 2000ms * game_.random.next(), [this, &egg, wobbleFrame] {
        egg.gotoAndPlay(wobbleFrame);
        wobbleLater(egg, wobbleFrame);
    });
}

void EggChoice::choose(bool isFemmina) const {
    // A pet restored from the cloud while the story ran must not be replaced.
    if (!game_.sho.hasPet()) {
        nascita(game_, isFemmina);
    }
    // The room opens in both cases, with the new pet or the one already there.
    game_.root.gotoAndStop(Screen::Room);
}

} // namespace dudezaru
