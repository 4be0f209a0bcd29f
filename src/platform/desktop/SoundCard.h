#pragma once

#include "platform/desktop/Mixer.h"

namespace dudezaru {

/// Plays a mixer on the default sound device. With no device the game runs silent.
class SoundCard {
public:
    explicit SoundCard(Mixer& mixer);
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard();

    /// Sounds wait where they are.
    void pause() const;
    void resume() const;

private:
    /// 0 is none.
    std::uint32_t device_ = 0;
};

} // namespace dudezaru
