/*
 * Runs the bubble along one timeline: it rests at Idle, plays from Opening to show a thought, and
 * leaves from Closing. The inner clip, also named "nuvoletta", holds the picture, whose frame is
 * the number of the thought.
 */
#include "pet/room/ThoughtBubble.h"

namespace dudezaru {
namespace {

enum class Phase { Idle = 1, Opening = 2, Closing = 131 };

} // namespace

ThoughtBubble::ThoughtBubble(const GameContext& game)
    : random_(game.random), nuvoletta_(game.root["nuvoletta"]) {
    nuvoletta_.stopAt(Phase::Idle);
    // The buttons are wired whenever their clips are made, since they need not exist when the
    // bubble is built.
    nuvoletta_.whenMade("nuvoletta", [this](Clip& picture) {
        picture.whenMade("cmdSi", [this](Clip& yes) { yes.onTap([this] { accepted(); }); });
        picture.whenMade("cmdNo", [this](Clip& no) { no.onTap([this] { refused(); }); });
    });
}

void ThoughtBubble::msgNuvoletta(Thought thought) {
    if (!nuvoletta_.shows(Phase::Idle)) {
        return;
    }
    nuvoletta_.gotoAndPlay(Phase::Opening);
    Clip& picture = nuvoletta_["nuvoletta"];
    picture.gotoAndStop(thought);
    if (thought == Thought::Sadness) {
        picture["tristezza"].gotoAndStop(random_.between(1, 2));
    } else if (thought == Thought::Toilet) {
        asked();
    }
}

void ThoughtBubble::close() {
    // A bubble already at frame 131 or later is left to finish, not sent back to the start of its
    // closing.
    if (nuvoletta_.frameAs<Phase>() < Phase::Closing) {
        nuvoletta_.gotoAndPlay(Phase::Closing);
    }
}

void ThoughtBubble::vanish() {
    nuvoletta_.gotoAndStop(Phase::Idle);
}

} // namespace dudezaru
