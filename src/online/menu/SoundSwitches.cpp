#include "online/menu/SoundSwitches.h"

#include "pet/needs/Absence.h"

namespace dudezaru {
namespace {

enum class Position { On = 1, Off };

struct Switch {
    Key<bool> key;
    /// What the start takes `key` from, and the return from the background puts back.
    Key<bool> kept;
};

/// `changed` runs once the new choice is saved.
void wireSwitch(Clip& clip, SaveRecord& sho, const Absence& absence, Switch keys,
                const std::function<void(bool)>& changed) {
    const auto leadingTo = [&clip, &sho, &absence, keys, changed](bool on) {
        const Clip::Handler flip = [&clip, &sho, &absence, keys, changed, on] {
            sho.set(keys.key, on);
            // In the background the return puts back the choice made before leaving.
            if (!absence.away()) {
                sho.set(keys.kept, on);
            }
            sho.flush();
            changed(on);
            clip.gotoAndStop(on ? Position::On : Position::Off);
        };
        return [flip](Clip& button) { button.onTap(flip); };
    };
    clip.whenMade("cmdON", leadingTo(false));
    clip.whenMade("cmdOFF", leadingTo(true));
    clip.gotoAndStop(sho.get(keys.key) ? Position::On : Position::Off);
}

} // namespace

void wireSoundSwitches(const GameContext& game, Clip& shop, const Absence& absence) {
    Sounds& sounds = game.sounds;
    wireSwitch(shop["cmdSound"], game.sho, absence, {key::SOUND, key::SOUND_Rest},
               [&sounds](bool) { sounds.tap(); });
    wireSwitch(shop["cmdMusic"], game.sho, absence, {key::MUSIC, key::MUSIC_Rest},
               [&sounds](bool on) {
                   sounds.tap();
                   if (on) {
                       sounds.startMusic();
                   } else {
                       sounds.stopMusic();
                   }
               });
}

} // namespace dudezaru
