/*
 * Handles medicine from the shelf to its effect. A release over the mouth puts the item back,
 * applies the remedy in `take` and uses up one of the stock; elsewhere the item just returns.
 * Cures act on the needs and the illness, eye and freckle remedies change the record and the
 * figure together, and the potions and the shape pill only fire `lookChangeWanted`. The face is
 * held by the timer in `Feeding`, so food and medicine share one return to normal.
 */
#include "pet/room/Medicine.h"

#include "data/Catalogue.h"

namespace dudezaru {
namespace {

constexpr Point kShelf{457, 822};
constexpr Rect kHoverBox{152, 476, 220, 189};
// Differs from `kHoverBox` only in its last number, so a release can count at a spot where the
// mouth did not open.
constexpr Rect kReleaseBox{152, 476, 220, 214};
constexpr int kSlowCureSeconds = 120;

// The values are the selector's item numbers, which `take` casts to this type, so the order must
// match the catalogue.
enum class Remedy {
    SlowCure = 1,
    QuickCure,
    ForFirstIllness,
    ForSecondIllness,
    OneEye,
    TwoEyes,
    ColourPotion,
    PupilPotion,
    ShapePill,
    NoFreckles,
};

} // namespace

Medicine::Medicine(const GameContext& game, Pet& pet, Needs& needs, Progress& progress,
                   Illness& illness, Feeding& feeding, Rooms& rooms, Pause& pause,
                   const Signal<>& cloudCheck)
    : game_(game), pet_(pet), needs_(needs), progress_(progress), illness_(illness),
      feeding_(feeding), cloudCheck_(cloudCheck), medicina_(game, pet, "medicina", kShelf),
      selector_(game, rooms,
                {Room::Bathroom, key::medicinaQt, NUMMEDICINE, "medicina", "interfacciaMedicina",
                 "nienteMedicina"}) {
    medicina_.clip.onPress([this] {
        if (selector_.shownInStock()) {
            medicina_.pickUp();
        }
        // Happens even when the stock is empty and nothing is picked up.
        pet_.eyes.setLids(Lid::HalfShut);
    });
    medicina_.clip.onMove([this] {
        pet_.eyes.setLids(Lid::HalfShut);
        if (medicina_.within(kHoverBox)) {
            pet_.mouth.show(MouthFace::Open);
        }
    });
    medicina_.clip.onRelease([this] { fLasciaMedicina(); });

    pause.timersStopped.connect([this] {
        // Calling `back` on an empty list is undefined, and the list is empty until the first
        // dose.
        if (!slowCures_.empty()) {
            slowCures_.back().stop();
        }
    });
    pause.timersStarted.connect([this] {
        if (!slowCures_.empty()) {
            slowCures_.back().start();
        }
    });
}

void Medicine::fLasciaMedicina() {
    // Paid for each release, also for one that misses the mouth.
    progress_.aggiungiXp(0.3);
    if (medicina_.within(kReleaseBox)) {
        const Store::Batch batch(game_.sho);
        pet_.mouth.show(MouthFace::Eating);
        medicina_.putBack();
        take(selector_.shown());
        selector_.useOne();
        feeding_.holdFace();
    } else if (pet_.asleep()) {
        medicina_.putBack();
    } else {
        pet_.mood.vaiABoccaNormale();
        medicina_.slideBack();
        feeding_.holdFace();
    }
}

void Medicine::take(int medicine) {
    switch (static_cast<Remedy>(medicine)) {
    case Remedy::SlowCure:
        startSlowCure();
        break;
    case Remedy::QuickCure:
        needs_.aggiungiSalute(60);
        break;
    case Remedy::ForFirstIllness:
        // Health and reward depend on the cure reporting success, but the caller uses up the dose
        // either way.
        if (illness_.cureFirst()) {
            recover();
        }
        break;
    case Remedy::ForSecondIllness:
        if (illness_.cureSecond()) {
            recover();
        }
        break;
    case Remedy::OneEye:
        game_.sho.set(key::isCiclope, true);
        pet_.outfit.rendiCiclope();
        recover();
        break;
    case Remedy::TwoEyes:
        game_.sho.set(key::isCiclope, false);
        pet_.outfit.rendiNonCiclope();
        recover();
        break;
    case Remedy::ColourPotion:
        lookChangeWanted(Look::Colour);
        break;
    case Remedy::PupilPotion:
        lookChangeWanted(Look::Pupils);
        break;
    case Remedy::ShapePill:
        lookChangeWanted(Look::Shape);
        break;
    case Remedy::NoFreckles:
        game_.sho.set(key::lentigini, false);
        pet_.figure.paintFreckles();
        reward();
        break;
    }
}

// Each dose gives 0.5 a second for at most 120 seconds, so up to 60 in all, as much as the quick
// cure gives at once. Two doses running together heal 1 a second. Finished timers are dropped here
// and not in `heal`, where a timer would destroy itself during its own call. The list leaves the
// remaining timers where they are in memory.
void Medicine::startSlowCure() {
    slowCures_.remove_if([](const Timer& cure) { return !cure.running(); });
    const auto heal = [this] {
        if (game_.sho.get(key::salute) < 100) {
            needs_.aggiungiSalute(0.5);
        } else {
            slowCures_.back().stop();
        }
    };
    slowCures_.emplace_back(game_.scheduler, 1s, heal, kSlowCureSeconds).start();
}

// Shared by the illness cures and the eye remedies, so changing the number of eyes also heals.
void Medicine::recover() {
    needs_.aggiungiSalute(100);
    reward();
}

void Medicine::reward() {
    progress_.aggiungiXp(2);
    cloudCheck_();
}

} // namespace dudezaru
