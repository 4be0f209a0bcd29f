#include "platform/desktop/SoundCard.h"

#include "platform/Log.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <array>
#include <cstdarg>
#include <cstdio>

namespace dudezaru {
namespace {

/// 23 ms of sound.
constexpr Uint16 kBufferFrames = 1024;

void feed(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

/// ALSA's own complaints, which it would write to standard error, eight lines of them while SDL
/// looks for a card on a machine that has none. They go to the debug log, and our own line says
/// what they come to.
void alsaSays(const char* file, int line, const char* function, int error, const char* format,
              ...) {
    std::array<char, 512> text{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    log::debug(std::string("ALSA ") + file + ":" + std::to_string(line) + " (" + function + ") " +
               text.data() + (error != 0 ? std::string(": ") + snd_strerror(error) : ""));
}

} // namespace

SoundCard::SoundCard(Mixer& mixer) : mixer_(mixer) {
    snd_lib_error_set_handler(alsaSays);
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
