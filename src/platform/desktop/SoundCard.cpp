#include "platform/desktop/SoundCard.h"

#include "platform/Log.h"

#include <SDL.h>

namespace dudezaru {
namespace {

/// 23 ms of sound.
constexpr Uint16 kBufferFrames = 1024;

void feed(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

} // namespace

SoundCard::SoundCard(Mixer& mixer) : mixer_(mixer) {
    SDL_AudioSpec format{};
    format.freq = Mixer::kRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kBufferFrames;
    format.callback = feed;
    format.userdata = &mixer;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (device_ != 0) {
        mixer.hush(false);
        SDL_PauseAudioDevice(device_, 0);
    } else if (mixer.enabled()) {
        log::warning(std::string("no sound device, so the game is silent: ") + SDL_GetError());
    }
    mixer.setEnabled(device_ != 0);
}

SoundCard::~SoundCard() {
    if (device_ != 0) {
        // Time for the sounds that were just stopped, and for all the others, to fade out.
        mixer_.hush(true);
        SDL_Delay(2 * 1000 * kBufferFrames / Mixer::kRate);
        SDL_CloseAudioDevice(device_);
    }
}

} // namespace dudezaru
