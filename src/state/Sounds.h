#pragma once

#include "platform/motion/Tweens.h"
#include "platform/services/Audio.h"
#include "state/SaveRecord.h"

namespace dudezaru {

/// Sound under the player's two switches, and the home theme. What plays whatever the switches say
/// goes to `Audio` itself.
class Sounds {
public:
    Sounds(Audio& audio, Tweens& tweens, const SaveRecord& sho);

    /// Plays only while `_SOUND` is on.
    Channel effect(std::string_view name, int times = 1);
    /// `sTap`, the sound of a button, while `_SOUND` is on.
    void tap();

    /// Starts `sottofondo` from its beginning, in place of the one that plays.
    void startMusic();
    /// The same, only while `_MUSIC` is on.
    void startMusicIfOn();
    void stopMusic();
    /// Moves the volume of the theme that now plays, 0 to 1.
    void fadeMusic(double volume, Millis time, Millis delay = {});

private:
    struct Music : Animatable {
        double get(Prop) const override { return volume; }
        void set(Prop, double value) override;

        Channel chSottofondo;
        double volume = 1;
    };

    Audio& audio_;
    Tweens& tweens_;
    const SaveRecord& sho_;
    Music music_;
};

} // namespace dudezaru
