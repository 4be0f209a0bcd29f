/*
 * Builds the features of the room and wires them together, then brings the display in line with
 * the saved pet. The stage is laid out and the signals are connected before the first room is
 * entered; after that the face, any illness and sleep are restored, and a greeting is set going.
 * Whether the pet is asleep decides both the first room and the final face.
 */
#include "pet/Home.h"

#include "pet/room/RoomClock.h"
#include "pet/room/WhiteFlash.h"

namespace dudezaru {
namespace {

struct Overlay {
    std::string_view name;
    /// On a screen of the stage's own shape.
    double y;
};

/// What keeps to the middle of a tall screen.
constexpr auto kOverlays = std::to_array<Overlay>(
    {{"popUpLevel", 0}, {"fotoScattata", 200}, {"zelfie", 77}, {"zelfieMask", 77}});

void fitToScreen(const GameContext& game) {
    game.stage.setAnchor(Anchor::Bottom);
    // With 100 units of extra height the bar goes to y -100, and `fotoScattata` to 200 - 50 = 150,
    // up by half of the extra height.
    const double top = 0 - game.stage.extraHeight();
    game.root["barra"].setY(top);
    for (const auto& [name, y] : kOverlays) {
        game.root[name].setY(y + top / 2);
    }
}

} // namespace

// Members are built in the order of their declaration in the class, which this list follows;
// several take references to earlier ones, as `idleLife_` takes `dance_` and `motion_` takes
// `sleep_`.
Home::Home(const GameContext& game)
    : pause(game), pet(game, pause), statusBar(game), bubble(game), rooms(game, pet.figure),
      tutorial(game, rooms, statusBar), television(game, pet.speech, rooms, bubble),
      progress(game, covers, cloudCheckWanted), wallet(game, progress, covers, cloudCheckWanted),
      needs(game.sho, pet, progress, statusBar), illness(game.sho, pet, bubble), sneeze(game, pet),
      needsTick(game, pet, needs, progress, illness, sneeze, bubble, pause, cloudCheckWanted),
      soundChoice(game.sho), absence(game, soundChoice, pet.mood, illness, needsTick),
      feeding(game, pet, needs, rooms, tutorial, pause),
      medicine(game, pet, needs, progress, illness, feeding, rooms, pause, cloudCheckWanted),
      attention_(game, pet, pause), vitals_(game, pet, pause), stroking_(game, pet, needs, pause),
      dance_(game, pet), idleLife_(game, pet, dance_, pause), jump_(game, pet, rooms, stroking_),
      swipe_(game, pet, rooms, pause), washing_(game, pet, needs, tutorial, pause),
      toilet_(game, pet, needs, progress, rooms, bubble), sleep_(game, pet, needs, vitals_),
      motion_(game, pet, progress, rooms, sleep_, tutorial),
      menuCover_(covers.cover(Covers::Reach::Everything)) {
    game.sho.flush();
    fitToScreen(game);
    windRoomClock(game);
    vaiLuceBianca(game);
    // Each room has its own place for the popups; the city places them itself while it shows.
    rooms.laidOut.connect([this, &game](Room) {
        if (!cityOpen(game.root)) {
            wallet.placeInRoom();
        }
    });
    statusBar.menuShown.connect([this](bool shown) { menuCover_.set(shown); });
    rooms.enter(pet.asleep() ? Room::Bedroom : Room::Living);

    // Each of these faces replaces the one before.
    pet.mood.vaiABoccaNormale();
    illness.resume();
    if (pet.asleep()) {
        sleep_.resume();
        vitals_.showSleepingFace();
    }
    jump_.greetSoon();
}

} // namespace dudezaru
