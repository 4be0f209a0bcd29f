/*
 * Walks the pet out of the living room and raises it, enlarged, against the glass, where it stays
 * until it is stroked; then it drops and walks back in. The steps follow one another through
 * continuaSalto_, from saltaSuSchermo() to popUp() and, after a stroke, from esciDaSchermo() to
 * walkBack(). A new layout cancels the pending step. The flag staSulloSchermo is set from the walk
 * off until the return is over or a layout clears it.
 */
#include "pet/room/ScreenJump.h"

#include "pet/figure/Hearts.h"

namespace dudezaru {
namespace {

constexpr double kGlassX = 222;
constexpr double kGlassY = 720;
constexpr double kGlassScale = 1.3;
/// Out of sight: where the pet walks off to, rises from, drops to and walks back from.
constexpr double kGoneX = -400;
constexpr double kRiseFromY = 1000;
constexpr double kDroppedY = 1400;
constexpr double kReturnFromX = -300;
constexpr double kArmsUp = 225;

// The limits are inclusive: felicita 60, salute 50 and fame 35 pass, while fame 34 fails whatever
// the others are. Sleep or either illness rules the greeting out.
bool glad(const SaveRecord& sho) {
    return !sho.get(key::dormendo) && !sho.get(key::malato) && !sho.get(key::malato2) &&
           sho.get(key::felicita) >= 60 && sho.get(key::salute) >= 50 && sho.get(key::fame) >= 35;
}

} // namespace

ScreenJump::ScreenJump(const GameContext& game, Pet& pet, Rooms& rooms, Stroking& stroking)
    : game_(game), pet_(pet), continuaSalto_(game.scheduler),
      esciDaSchermoDopoCarezze_(game.scheduler) {
    rooms.laidOut.connect([this](Room room) { onLayout(room); });
    stroking.stroked.connect([this] {
        // Each stroke starts the wait afresh, so the pet leaves 1.5 seconds after the last one and
        // not in the middle of the stroking.
        esciDaSchermoDopoCarezze_.cancel();
        if (againstTheGlass()) {
            esciDaSchermoDopoCarezze_.once(1500ms, [this] { esciDaSchermo(); });
        }
    });
}

void ScreenJump::greetSoon() {
    continuaSalto_.once(1s, [this] { iniziaSaltaSuSchermo(); });
}

void ScreenJump::onLayout(Room room) {
    continuaSalto_.cancel();
    pet_.doing.staSulloSchermo = false;
    // A pet cannot leave the living room without a name, so one whose greeting was cut short by a
    // trip to the city or a photo must ask again.
    const bool playful =
        room == Room::Living && game_.random.chance(0.1) && pet_.mood.showsContent();
    // A pet without a name gets this schedule in whatever room it is. Outside the living room
    // saltaSuSchermo() does not jump, but only asks for the name.
    if (playful || !game_.sho.hasName()) {
        continuaSalto_.every(4s, [this] { saltaSuSchermo(); });
    }
}

void ScreenJump::iniziaSaltaSuSchermo() {
    // A pet that is not glad skips the greeting, but is still asked for a name if it has none.
    if (!glad(game_.sho)) {
        daiNomeSePrimaVolta();
        return;
    }
    mandaCuori(game_);
    pet_.speech.parla(Phrase::Mama);
    pet_.arms.swing(-kArmsUp, kArmsUp, {.time = 1s, .ease = Ease::ElasticOut});
    continuaSalto_.every(1200ms, [this] { saltaSuSchermo(); });
}

// When the pet cannot jump now, this returns without touching continuaSalto_, so the repeating
// schedule tries again after 1.2 or 4 seconds.
void ScreenJump::saltaSuSchermo() {
    const bool smiling = pet_.mouth.shows(MouthFace::Content) || pet_.mouth.shows(MouthFace::Laugh);
    if (currentRoom(game_.root) != Room::Living || !smiling || pet_.doing.pmbToccato) {
        // A popup already on show is left alone; otherwise each new try would start its fade again
        // from nothing.
        if (!game_.root["popUpNome"].visible()) {
            daiNomeSePrimaVolta();
        }
        return;
    }
    pet_.doing.staSulloSchermo = true;
    pet_.arms.swing(-10, -10, {.time = 600ms, .ease = Ease::ElasticOut});
    pet_.mouth.show(MouthFace::Content);
    pet_.figure.setWalking(true);
    game_.tweens.to(pet_.figure.Pomberl, Prop::X, kGoneX, {.time = 1500ms});
    // The walk takes 1500 ms. The extra 100 ms let it finish out of sight before popUp() moves and
    // enlarges the pet.
    continuaSalto_.once(1600ms, [this] { popUp(); });
}

void ScreenJump::popUp() {
    Figure& figure = pet_.figure;
    figure.setWalking(false);
    figure.ombra.hide();
    figure.Pomberl.setX(kGlassX);
    figure.Pomberl.setScale(kGlassScale);
    pet_.eyes.occhiRotationZero();
    pet_.eyes.show(EyeFace::Happy);
    pet_.arms.braccioSX.setRotation(-kArmsUp);
    pet_.arms.braccioDX.setRotation(kArmsUp);
    game_.tweens.fromTo(
        figure.Pomberl, Prop::Y, kRiseFromY, kGlassY,
        {.time = 700ms, .ease = Ease::BackOut, .done = [this] { daiNomeSePrimaVolta(); }});
}

void ScreenJump::esciDaSchermo() {
    // Asked again, because a change of room may have moved the pet during the wait since the
    // stroke.
    if (againstTheGlass()) {
        game_.tweens.to(pet_.figure.Pomberl, Prop::Y, kDroppedY,
                        {.time = 600ms, .ease = Ease::BackIn});
        // The drop lasts 600 ms, so the pet stays out of sight for another 300 ms before it
        // returns.
        continuaSalto_.once(900ms, [this] { walkBack(); });
    }
}

void ScreenJump::walkBack() {
    Figure& figure = pet_.figure;
    // Comes before the walk, which drives X alone and would otherwise leave the pet at the height
    // it dropped to.
    figure.standInPlace();
    figure.setWalking(true);
    game_.tweens.fromTo(figure.Pomberl, Prop::X, kReturnFromX, Figure::kPlace.x, {.time = 1s});
    continuaSalto_.once(1s, [this] {
        pet_.doing.staSulloSchermo = false;
        pet_.figure.setWalking(false);
    });
}

// Does nothing for a pet with a name, so the callers need not check first.
void ScreenJump::daiNomeSePrimaVolta() {
    if (!game_.sho.hasName()) {
        Clip& popup = game_.root["popUpNome"];
        popup.show();
        game_.tweens.fromTo(popup, Prop::Alpha, 0, 1, {.time = 2s});
    }
}

// The exact comparison works because the tween in popUp() ends on this same constant. A different
// end height there would stop strokes from ever sending the pet back.
bool ScreenJump::againstTheGlass() const {
    return pet_.figure.Pomberl.y() == kGlassY;
}

} // namespace dudezaru
