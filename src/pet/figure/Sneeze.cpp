/*
 * Plays the sneeze from frame callbacks on the mouth's animation: starnutisci() sets face, eyes
 * and lift, then the breath, burst and end frames bring the sounds, the drops and the release of
 * `starnutendo`. The drops outlast the sneeze and fade as they are rubbed.
 */
#include "pet/figure/Sneeze.h"

#include "pet/room/Room.h"

namespace dudezaru {
namespace {

enum class Phase { Breath = 2, Burst = 47, End = 60 };

constexpr std::array kDrops{"m1", "m2", "m3", "m4", "m5"};
constexpr double kLift = 15;

// One move takes 0.01 off the alpha, so a drop at 1 is gone after 99 moves, 9.9 lower than it
// began.
void rub(Clip& drop) {
    drop.setAlpha(drop.alpha() - 0.01);
    drop.setY(drop.y() + 0.1);
    // Gone at 0.01, whichever way the hundredths have been rounded.
    drop.setVisible(drop.alpha() > 0.0101);
}

} // namespace

Sneeze::Sneeze(const GameContext& game, Pet& pet)
    : game_(game), pet_(pet), muco_(game.root["muco"]) {
    for (const char* name : kDrops) {
        Clip& drop = muco_[name];
        drop.hide();
        drop.onMove([&drop] { rub(drop); });
    }
    pet.figure.bocca.whenMade("starnuto", [this](Clip& sneeze) {
        sneeze.onFrame(Phase::Breath, [this] { pet_.speech.utter("sStarnutoPrima"); });
        sneeze.onFrame(Phase::Burst, [this] { burst(); });
        sneeze.onFrame(Phase::End, [this, &sneeze] {
            sneeze.stop();
            pet_.eyes.show(EyeFace::Open);
            // The mouth is left as it is; with the flag down, the next vaiABoccaNormale() can
            // change it.
            pet_.doing.starnutendo = false;
        });
    });
}

void Sneeze::starnutisci() {
    // Lift and burst move the body relative to its present y, so a bob under way would mix with
    // them.
    if (pet_.doing.alzato || pet_.doing.abbassato || currentRoom(game_.root) > Room::Games) {
        return;
    }
    pet_.doing.starnutendo = true;
    pet_.mouth.show(MouthFace::Sneeze);
    pet_.figure.bocca["starnuto"].gotoAndPlay(1);
    pet_.eyes.occhiRotationZero();
    pet_.eyes.setLids(Lid::HalfShut);
    // The sleeping face cuts the sneeze short, and nothing would bring the body down again.
    if (!pet_.asleep()) {
        Clip& corpo = pet_.figure.corpo;
        game_.tweens.to(corpo, Prop::Y, corpo.y() - kLift, {.time = 1.1s, .ease = Ease::StrongIn});
    }
}

void Sneeze::burst() {
    pet_.speech.utter("sStarnutoDopo");
    pet_.eyes.occhiRotationZero();
    pet_.eyes.show(EyeFace::Pain);
    for (const char* name : kDrops) {
        muco_[name].show();
        muco_[name].setAlpha(1);
    }
    game_.tweens.fromTo(muco_, Prop::Scale, 0.2, 1, {.time = 300ms, .ease = Ease::StrongOut});
    Clip& corpo = pet_.figure.corpo;
    // Gives back the lift: from 73.3 up to 58.3, and down to 73.3 again.
    game_.tweens.to(corpo, Prop::Y, corpo.y() + kLift, {.time = 700ms, .ease = Ease::ElasticOut});
}

} // namespace dudezaru
