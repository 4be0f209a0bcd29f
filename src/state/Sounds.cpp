/*
 * Plays effects and the theme, reading the switches from the save record at the moment of the
 * call, so turning one off does not by itself silence what already plays.
 */
#include "state/Sounds.h"

namespace dudezaru {

void Sounds::Music::set(Prop, double value) {
    volume = value;
    chSottofondo.setVolume(value);
}

Sounds::Sounds(Audio& audio, Tweens& tweens, const SaveRecord& sho)
    : audio_(audio), tweens_(tweens), sho_(sho) {}

Channel Sounds::effect(std::string_view name, int times) {
    return sho_.get(key::SOUND) ? audio_.play(name, times) : Channel();
}

void Sounds::tap() {
    effect("_tap");
}

void Sounds::startMusic() {
    constexpr int kRepeats = 999;
    stopMusic();
    music_.volume = 1;
    music_.chSottofondo = audio_.play("sSottofondo", kRepeats);
}

void Sounds::startMusicIfOn() {
    if (sho_.get(key::MUSIC)) {
        startMusic();
    }
}

void Sounds::stopMusic() {
    // The same `music_` serves the next theme, so a fade left running would go on to change that
    // one's volume.
    tweens_.stop(music_);
    music_.chSottofondo.stop();
}

void Sounds::fadeMusic(double volume, Millis time, Millis delay) {
    // A fade that still waits would undo this one when its time came.
    tweens_.stop(music_);
    tweens_.to(music_, Prop::Volume, volume, {.time = time, .delay = delay});
}

} // namespace dudezaru
