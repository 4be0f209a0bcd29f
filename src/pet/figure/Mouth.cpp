/*
 * Reacts to frame changes of the mouth clip, whoever makes them: enter() is attached to every
 * frame, so a face set directly on the clip has the same effects as one set through show(). The
 * nested animations get their own frame callbacks when they are made, and these start the laugh
 * and the cry of pain and send `yawned`.
 */
#include "pet/figure/Mouth.h"

namespace dudezaru {
namespace {

constexpr int kRest = 1;
constexpr int kStart = 2;
constexpr int kYawnEnd = 116;
constexpr int kChewingLoop = 9;

/// Once started, the animation runs from `first` to its end over and over.
void loopFrom(Clip& animation, int first) {
    // After its last frame the clip wraps to frame 1, which sends it on to `first`.
    animation.onFrame(kRest, [&animation, first] { animation.gotoAndPlay(first); });
}

} // namespace

Mouth::Mouth(const GameContext& game, Figure& figure, Activity& doing, Speech& speech)
    : game_(game), bocca_(figure.bocca), doing_(doing), speech_(speech) {
    for (int frame = 1; frame <= bocca_.frames(); ++frame) {
        bocca_.onFrame(frame, [this] { enter(face()); });
    }
    setUpAnimations();
    updateCheeks();
}

void Mouth::setUpAnimations() {
    bocca_.whenMade("risata", [this](Clip& laugh) {
        // One round for each play(): the clip halts when it comes back to frame 1, and passing
        // frame 2 makes the sound.
        laugh.stopAt(kRest);
        laugh.onFrame(kStart, [this] {
            if (game_.sho.get(key::SOUND)) {
                speech_.burstOut("sRisata", 5, 1s);
            }
        });
    });
    bocca_.whenMade("dolore", [this](Clip& pain) {
        pain.stopAt(kRest);
        pain.onFrame(kStart, [this] { speech_.utterOneOf("sMalSpec", 2); });
    });
    bocca_.whenMade("sbadiglio", [this](Clip& yawn) {
        yawn.onFrame(kYawnEnd, [this, &yawn] {
            // Stopped before the signal, whose listener in Mood changes the face.
            yawn.stop();
            yawned();
        });
    });
    bocca_.whenMade("imbocco", [](Clip& chewing) { loopFrom(chewing, kChewingLoop); });
}

void Mouth::enter(MouthFace face) {
    using enum MouthFace;
    if (face != Sneeze) {
        doing_.starnutendo = false;
    }
    // Lip frames begin at 13; going on from here would make each letter cut off its own phrase.
    if (face > Sneeze) {
        return;
    }
    speech_.stopParla();
    switch (face) {
    case Content:
    case Surprised:
    case Sad:
    case Neutral:
    case Tongue:
        updateCheeks();
        break;
    case Yawn:
        speech_.utter("sSbadiglio");
        break;
    case Laugh:
        // Ends the quiet time, so that a newly shown laugh can be heard at once.
        speech_.allowOutburst();
        break;
    case Eating:
        speech_.utter("sImbocco");
        break;
    default:
        break;
    }
}

void Mouth::showPain() {
    show(MouthFace::Pain);
    bocca_["dolore"].play();
}

void Mouth::laugh() {
    show(MouthFace::Laugh);
    bocca_["risata"].play();
}

void Mouth::startLoop(std::string_view name) {
    if (Clip* animation = bocca_.find(name)) {
        loopFrom(*animation, kStart);
        animation->gotoAndPlay(kStart);
    }
}

void Mouth::updateCheeks() {
    bocca_["guance"].setVisible(game_.sho.get(key::fame) >= 110);
}

} // namespace dudezaru
