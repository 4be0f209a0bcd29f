/*
 * Ties each switch clip to one entry of `SoundChoice`: a tap stores the opposite choice, runs what
 * depends on it and moves the clip to the matching frame.
 */
#include "online/menu/SoundSwitches.h"

namespace dudezaru {
namespace {

enum class Position { On = 1, Off };

using Switch = SoundChoice::Switch;

/// `changed` runs once the new choice is saved.
void wireSwitch(Clip& clip, SoundChoice& sound, Switch which,
                const std::function<void(bool)>& changed) {
    // Each button leads away from the state it is named after: `cmdON` turns the switch off,
    // `cmdOFF` turns it on.
    const auto leadingTo = [&clip, &sound, which, changed](bool on) {
        const Clip::Handler flip = [&clip, &sound, which, changed, on] {
            sound.choose(which, on);
            changed(on);
            clip.gotoAndStop(on ? Position::On : Position::Off);
        };
        return [flip](Clip& button) { button.onTap(flip); };
    };
    clip.whenMade("cmdON", leadingTo(false));
    clip.whenMade("cmdOFF", leadingTo(true));
    clip.gotoAndStop(sound.on(which) ? Position::On : Position::Off);
}

} // namespace

void wireSoundSwitches(const GameContext& game, Clip& shop, SoundChoice& sound) {
    Sounds& sounds = game.sounds;
    // The tap sound is asked for after the new choice is stored, whichever way the switch went.
    wireSwitch(shop["cmdSound"], sound, Switch::Sound, [&sounds](bool) { sounds.tap(); });
    wireSwitch(shop["cmdMusic"], sound, Switch::Music, [&sounds](bool on) {
        sounds.tap();
        if (on) {
            sounds.startMusic();
        } else {
            sounds.stopMusic();
        }
    });
}

} // namespace dudezaru
