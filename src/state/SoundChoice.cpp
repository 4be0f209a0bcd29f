/*
 * Moves two sound switches between their live keys and their kept ones in the save record: leaving
 * copies live to kept and turns live off, a start or a return copies kept to live.
 */
#include "state/SoundChoice.h"

#include <array>
#include <utility>

namespace dudezaru {
namespace {

struct SwitchKeys {
    Key<bool> now;
    Key<bool> kept;
};

// The rows must stand in the order of `Switch`, whose value `keysOf` uses as the index: `Music` is
// 1 and finds the second row.
constexpr std::array<SwitchKeys, 2> kSwitches{{
    {key::SOUND, key::SOUND_Rest},
    {key::MUSIC, key::MUSIC_Rest},
}};

const SwitchKeys& keysOf(SoundChoice::Switch which) {
    return kSwitches.at(static_cast<std::size_t>(which));
}

} // namespace

void SoundChoice::takeUp(SaveRecord& sho) {
    for (const auto& [now, kept] : kSwitches) {
        sho.set(now, sho.get(kept));
    }
}

bool SoundChoice::on(Switch which) const {
    return sho_.get(keysOf(which).now);
}

void SoundChoice::choose(Switch which, bool on) {
    const auto& [now, kept] = keysOf(which);
    sho_.set(now, on);
    if (!away_) {
        sho_.set(kept, on);
    }
    sho_.flush();
}

void SoundChoice::leave() {
    const bool again = std::exchange(away_, true);
    for (const auto& [now, kept] : kSwitches) {
        // Leaving again would write over the kept choice with the switches that the first leave
        // turned off.
        if (!again) {
            sho_.set(kept, sho_.get(now));
        }
        sho_.set(now, false);
    }
}

void SoundChoice::comeBack() {
    away_ = false;
    takeUp(sho_);
}

} // namespace dudezaru
