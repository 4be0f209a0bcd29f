#pragma once

#include "pet/figure/Activity.h"
#include "pet/figure/Speech.h"

namespace dudezaru {

/// The faces of the mouth. The frames after them are the lip shapes of speech.
enum class MouthFace {
    Content = 1,
    Surprised, ///< Also asleep.
    Yawn,
    Laugh,
    Sad,
    Open,
    Eating,
    Neutral,
    Kiss,
    Tongue,
    Pain,
    Sneeze,
};

/// The mouth and its small animations. A new face ends the phrase being said, so that face and
/// voice never disagree.
class Mouth {
public:
    Mouth(const GameContext& game, Figure& figure, Activity& doing, Speech& speech);

    MouthFace face() const { return bocca_.frameAs<MouthFace>(); }
    bool shows(MouthFace face) const { return bocca_.shows(face); }
    bool eating() const { return shows(MouthFace::Eating); }
    void show(MouthFace face) { bocca_.gotoAndStop(face); }

    /// The pain face, with its wince and cry.
    void showPain();
    /// The laughing face; it shakes and sounds unless it is doing so already.
    void laugh();
    /// Sets the kiss or the tongue going, if its face still shows.
    void smack() { startLoop("bacio"); }
    void wagTongue() { startLoop("linguaccia"); }
    /// Plump cheeks for an over-fed pet.
    void updateCheeks();

    Signal<> yawned;

private:
    void setUpAnimations();
    void enter(MouthFace face);
    void startLoop(std::string_view name);

    const GameContext& game_;
    Clip& bocca_;
    Activity& doing_;
    Speech& speech_;
};

} // namespace dudezaru
