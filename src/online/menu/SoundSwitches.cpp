#include "online/menu/SoundSwitches.h"

namespace dudezaru {
namespace {

enum class Position { On = 1, Off };

/// `changed` runs once the new choice is saved.
void wireSwitch(Clip& clip, SaveRecord& sho, Key<bool> key,
                const std::function<void(bool)>& changed) {
    const auto leadingTo = [&clip, &sho, key, changed](bool on) {
        const Clip::Handler flip = [&clip, &sho, key, changed, on] {
            sho.set(key, on);
            sho.flush();
            changed(on);
            clip.gotoAndStop(on ? Position::On : Position::Off);
        };
        return [flip](Clip& button) { button.onTap(flip); };
    };
    clip.whenMade("cmdON", leadingTo(false));
    clip.whenMade("cmdOFF", leadingTo(true));
    clip.gotoAndStop(sho.get(key) ? Position::On : Position::Off);
}

} // namespace

void wireSoundSwitches(const GameContext& game, Clip& shop) {
    Sounds& sounds = game.sounds;
    wireSwitch(shop["cmdSound"], game.sho, key::SOUND, [&sounds](bool) { sounds.tap(); });
    wireSwitch(shop["cmdMusic"], game.sho, key::MUSIC, [&sounds](bool on) {
        sounds.tap();
        if (on) {
            sounds.startMusic();
        } else {
            sounds.stopMusic();
        }
    });
}

} // namespace dudezaru
