/*
 * Takes the pet through a toilet visit in three timed steps, with the door's own frames marking
 * when it is shut and open again. Accepting the question enters the room and starts timerCesso_;
 * next_ tells each tick what to do. After the last step both are back as they were, ready for
 * another visit.
 */
#include "pet/room/Toilet.h"

#include "pet/room/WhiteFlash.h"

namespace dudezaru {
namespace {

enum class Door { Open = 1, Shut = 26, OpenAgain = 47 };

constexpr Millis kInTheDoorway = 1s;
constexpr Millis kBehindTheDoor = 5s;
constexpr double kSeatX = 350;

} // namespace

Toilet::Toilet(const GameContext& game, Pet& pet, Needs& needs, Progress& progress, Rooms& rooms,
               ThoughtBubble& bubble)
    : game_(game), pet_(pet), rooms_(rooms), porta_(game.root["porta"]),
      timerCesso_(game.scheduler, kInTheDoorway, [this] { ftimerCesso(); }),
      startScorregge_(game.scheduler) {
    porta_.stopAt(Door::Open);
    porta_.onFrame(Door::Shut, [this] {
        porta_.stop();
        // The need is cleared and saved once the door is shut, not when the question is accepted.
        game_.sho.set(key::bagno, 0);
        game_.sho.flush();
    });
    porta_.onFrame(Door::OpenAgain, [this] { timerCesso_.start(); });

    bubble.asked.connect([this] { rooms_.preload(Room::Toilet); });
    bubble.accepted.connect([this, &bubble] {
        vaiLuceBianca(game_);
        rooms_.enter(Room::Toilet);
        // Must follow enter(), whose layout puts the pet back in its usual place.
        pet_.figure.Pomberl.setX(kSeatX);
        timerCesso_.start();
        bubble.vanish();
    });
    bubble.refused.connect([&bubble, &needs, &progress] {
        bubble.close();
        needs.sottraiFelicita(30);
        progress.aggiungiFiducia(5);
    });
}

void Toilet::ftimerCesso() {
    switch (next_) {
    case Step::ShutDoor:
        next_ = Step::OpenDoor;
        porta_.play();
        timerCesso_.setDelay(kBehindTheDoor);
        startScorregge_.once(1s, [this] { pet_.speech.utterOneOf("sFart", 7); });
        break;
    case Step::OpenDoor:
        next_ = Step::Return;
        porta_.play();
        // The timer rests while the door opens. The handler of frame 47 starts it again, so the
        // pet is in the doorway for one second however long the opening took.
        timerCesso_.stop();
        timerCesso_.setDelay(kInTheDoorway);
        break;
    case Step::Return:
        next_ = Step::ShutDoor;
        timerCesso_.stop();
        rooms_.enter(Room::Living);
        vaiLuceBianca(game_);
        break;
    }
}

} // namespace dudezaru
