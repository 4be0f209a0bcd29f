#pragma once

#include "platform/desktop/Mixer.h"

namespace dudezaru {

/// Plays a mixer on the default sound device for as long as it lives; without it, sounds wait where
/// they are. With no device the game runs silent.
class SoundCard {
public:
    explicit SoundCard(Mixer& mixer);
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard();

private:
    Mixer& mixer_;
    /// 0 is none.
    std::uint32_t device_ = 0;
};

} // namespace dudezaru
