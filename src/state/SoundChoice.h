#pragma once

#include "state/SaveRecord.h"

namespace dudezaru {

/// The player's two switches, `_SOUND` and `_MUSIC`, and the choice kept for them in `_SOUND_Rest`
/// and `_MUSIC_Rest`. While the app is in the background both switches are held off and the kept
/// choice waits for the return; a start takes the kept choice up too. So it follows every choice
/// made in front, and a run that ends in the background or is killed in front begins again as the
/// player left it.
class SoundChoice {
public:
    enum class Switch : unsigned char { Sound, Music };

    /// A start: the switches as they were chosen, not as a stay in the background left them. The
    /// caller flushes.
    static void takeUp(SaveRecord& sho);

    explicit SoundChoice(SaveRecord& sho) : sho_(sho) {}

    bool on(Switch which) const;
    /// A tap on a switch, saved at once. One made in the background lasts only until the return.
    void choose(Switch which, bool on);

    /// Holds both switches off for the stay in the background and keeps the choice for the
    /// return. A second leave before the return holds them off again, also one tapped on in the
    /// background, and keeps the choice that the first one kept. The caller flushes.
    void leave();
    /// Gives the switches back as they were chosen. The caller flushes.
    void comeBack();

private:
    SaveRecord& sho_;
    bool away_ = false;
};

} // namespace dudezaru
