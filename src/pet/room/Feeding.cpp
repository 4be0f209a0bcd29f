/*
 * Handles food from the press on the plate to the swallow. A press starts the drag if the food
 * shown is in stock, moving over the mouth opens it, and the release decides the outcome in
 * `fLasciaCibo`. A healthy pet eats what lands on its mouth, and a sick one refuses it. The face
 * left by a meal, a refusal or a miss lasts until `timerStopMastica_` runs out and `swallow`
 * restores the normal one.
 */
#include "pet/room/Feeding.h"

#include "data/Catalogue.h"

namespace dudezaru {
namespace {

constexpr Point kPlate{70, 790};
constexpr Rect kMouthBox{307, 476, 220, 189};

// The losses are given as positive numbers. A health or happiness of zero means that the food
// leaves that need alone.
struct Nourishment {
    double satiety;
    double hygieneLoss;
    double health = 0;
    double happiness = 0;
};

/// Foods 1 to 14.
constexpr auto kFoods = std::to_array<Nourishment>({
    {9, 1, 7},
    {7, 1, 7},
    {15, 2, 9},
    {7, 1, 5},
    {7, 1, 7},
    {15, 3},
    {10, 1},
    {25, 8},
    {13, 5},
    {19, 3, 10},
    {8, 3, 0, 10},
    {7, 4, 0, 15},
    {7, 4, 0, 20},
    {7, 15, 0, 25},
});
constexpr int kFeast = 15;
constexpr int kEnergyDrink = 16;

} // namespace

Feeding::Feeding(const GameContext& game, Pet& pet, Needs& needs, Rooms& rooms, Tutorial& tutorial,
                 Pause& pause)
    : game_(game), pet_(pet), needs_(needs), cibo_(game, pet, "cibo", kPlate),
      selector_(game, rooms,
                {Room::Kitchen, key::ciboQt, NUMCIBO, "cibo", "interfacciaCibo", "nienteCibo"}),
      timerStopMastica_(
          game.scheduler, 3s, [this] { swallow(); }, Timer::kOnce) {
    cibo_.clip.onPress([this, &tutorial] {
        if (selector_.shownInStock() && cibo_.pickUp()) {
            tutorial.dismiss("_tCibo");
        }
    });
    cibo_.clip.onMove([this] {
        if (cibo_.within(kMouthBox)) {
            pet_.mouth.show(MouthFace::Open);
        }
    });
    cibo_.clip.onRelease([this] { fLasciaCibo(); });
    pause.govern(timerStopMastica_);
}

void Feeding::fLasciaCibo() {
    if (cibo_.within(kMouthBox)) {
        // Lives to the end of this branch, so it spans the effects of the food as well as the use
        // of the stock.
        const Store::Batch batch(game_.sho);
        if (game_.sho.get(key::malato)) {
            // The portion is used up below all the same, although the pet gets nothing from it.
            refuse(selector_.shown());
        } else {
            pet_.mouth.show(MouthFace::Eating);
            pet_.speech.utter("sMastica");
            eat(selector_.shown());
        }
        selector_.useOne();
        cibo_.putBack();
        holdFace();
    } else if (pet_.asleep()) {
        // A sleeping pet keeps its face and loses no happiness.
        cibo_.putBack();
    } else {
        needs_.aggiungiFelicita(-1);
        pet_.mouth.show(MouthFace::Sad);
        cibo_.slideBack();
        holdFace();
    }
}

// `food` counts from 1, so food 10 reads row 9: 19 of satiety, 3 of hygiene lost and 10 of health.
// The two foods past the table have their own branches; any other number makes `at` throw.
void Feeding::eat(int food) {
    if (food == kEnergyDrink) {
        needs_.set(key::energia, 100.9);
        needs_.aggiungiFelicita(8);
    } else if (food == kFeast) {
        // Must be read before the need is set, as afterwards it would always be above 100. A feast
        // on a full stomach costs 20 happiness instead of giving 8.
        const bool hungry = game_.sho.get(key::fame) < 100;
        needs_.set(key::fame, hungry ? 100.9 : 200.9);
        needs_.aggiungiFame(0, 0);
        needs_.aggiungiFelicita(hungry ? 8 : -20);
    } else {
        const Nourishment& bite = kFoods.at(static_cast<std::size_t>(food - 1));
        needs_.aggiungiFame(bite.satiety, bite.hygieneLoss);
        if (bite.health > 0) {
            needs_.aggiungiSalute(bite.health);
        }
        if (bite.happiness > 0) {
            needs_.aggiungiFelicita(bite.happiness);
        }
    }
}

// Drops a half-transparent copy of the food, since the caller puts the real item back on its plate
// at once. The copy takes the item's position, so this has to run before `putBack`. The table
// shows only during the fall, and the end of the tween clears both away.
void Feeding::refuse(int food) {
    pet_.mouth.showPain();
    Clip& layer = game_.root["schermoCiboCadente"];
    Clip& table = game_.root["tavoloCadente"];
    Clip& falling = layer.add("items/food.svg");
    falling.gotoAndStop(food);
    falling.setPosition(cibo_.clip.position());
    falling.setAlpha(0.5);
    table.show();
    const auto restoreCiboCadente = [&layer, &table] {
        table.hide();
        layer.removeAdded();
    };
    game_.tweens.to(falling, Prop::Y, 1400,
                    {.time = 1s, .ease = Ease::StrongIn, .done = restoreCiboCadente});
}

void Feeding::swallow() {
    pet_.mood.vaiABoccaNormale();
    pet_.eyes.setLids(Lid::None);
}

} // namespace dudezaru
