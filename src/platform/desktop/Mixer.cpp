/*
 * Streams each started sound from its own open Vorbis decoder and sums them into the buffer that
 * `mix` is handed. `start` opens a voice outside the lock and splices it into `voices_`; from then
 * on `mix` decodes it and drops it once it is over. Stops and volume changes only set targets,
 * which the gain reaches frame by frame in later calls of `mix`. `mutex_` guards the voices and
 * `damaged_`.
 */
#include "platform/desktop/Mixer.h"

#include "platform/Log.h"

#include <algorithm>
#include <utility>
#include <vector>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace dudezaru {
namespace {

/// The step of a gain from one frame to the next: a gain glides from 0 to 1, or back, in 5 ms, so
/// that neither a stop nor a fade clicks.
constexpr float kGlide = 200.0F / Mixer::kRate;

} // namespace

class Mixer::Voice {
public:
    // Members are initialised in the order of their declaration: `path` and an empty `file_` must
    // be ready before `open_` runs `ov_fopen` on them.
    Voice(std::uint64_t channel, std::filesystem::path file, int times)
        : id(channel), path(std::move(file)), timesLeft_(times),
          open_(ov_fopen(path.c_str(), &file_) == 0) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() {
        if (open_) {
            ov_clear(&file_);
        }
    }

    // Nothing here resamples, so a file at 22050 Hz would run at double speed.
    bool playable() { return open_ && ov_info(&file_, -1)->rate == kRate; }

    /// False once the sound is over.
    bool addTo(std::span<float> samples) {
        // The gain starts at 1, so a voice stopped before its first buffer would be heard fading;
        // it ends unheard instead.
        if (stopping && !begun_) {
            return false;
        }
        begun_ = true;
        bool rewound = false;
        while (!samples.empty()) {
            float** planes = nullptr;
            const long frames =
                ov_read_float(&file_, &planes, static_cast<int>(samples.size() / 2), nullptr);
            if (frames > 0) {
                add(planes, samples.first(static_cast<std::size_t>(frames) * 2));
                samples = samples.subspan(static_cast<std::size_t>(frames) * 2);
                rewound = false;
            } else if (frames == OV_HOLE) {
                // Pages are missing or spoilt; the decoder goes on after them.
                damaged = true;
            } else if (frames < 0) {
                damaged = true;
                return false;
            } else if (rewound || --timesLeft_ <= 0 || ov_pcm_seek(&file_, 0) != 0) {
                // `timesLeft_` counts the current pass too: 3 goes to 2 and 1 with a rewind each,
                // then to 0 and ends. Zero or less still plays once.
                return false;
            } else {
                // Stays set until frames arrive, so a file that yields none after a rewind ends
                // the voice instead of looping for ever.
                rewound = true;
            }
        }
        return !stopping || gain_ > 0;
    }

    const std::uint64_t id;
    const std::filesystem::path path;
    float volume = 1;
    bool stopping = false;
    /// Found spoilt while it played.
    bool damaged = false;

private:
    void add(float** planes, std::span<float> samples) {
        const float wanted = stopping ? 0 : volume;
        const float* left = planes[0];
        const float* right = planes[ov_info(&file_, -1)->channels > 1 ? 1 : 0];
        for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
            // Moves by at most 200/44100, about 0.0045, a frame, so 1 to 0 takes about 221 frames.
            // The clamp lands exactly on `wanted`, which lets `addTo` test for 0.
            gain_ = std::clamp(wanted, gain_ - kGlide, gain_ + kGlide);
            samples[2 * frame] += left[frame] * gain_;
            samples[2 * frame + 1] += right[frame] * gain_;
        }
    }

    OggVorbis_File file_{};
    int timesLeft_;
    bool open_;
    bool begun_ = false;
    float gain_ = 1;
};

Mixer::Mixer(std::filesystem::path folder) : folder_(std::move(folder)) {}

Mixer::~Mixer() = default;

void Mixer::mix(std::span<float> samples) {
    std::fill(samples.begin(), samples.end(), 0.0F);
    const float wanted = hushed_ ? 0 : 1;
    // Only once the fade has ended are the voices left alone, which keeps their places in their
    // files.
    if (wanted == 0 && loudness_ == 0) {
        return;
    }
    std::vector<std::filesystem::path> damaged;
    {
        const std::lock_guard lock(mutex_);
        voices_.remove_if([&](Voice& voice) {
            const bool over = !voice.addTo(samples);
            if (voice.damaged && damaged_.insert(voice.path).second) {
                damaged.push_back(voice.path);
            }
            return over;
        });
    }
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
        loudness_ = std::clamp(wanted, loudness_ - kGlide, loudness_ + kGlide);
        for (float& sample : samples.subspan(2 * frame, 2)) {
            // Two voices at 0.8 sum to 1.6: at full loudness that is cut to 1, at 0.5 it passes as
            // 0.8.
            sample = std::clamp(sample * loudness_, -1.0F, 1.0F);
        }
    }
    for (const std::filesystem::path& path : damaged) {
        log::warning("the sound " + path.string() + " is damaged");
    }
}

void Mixer::start(std::uint64_t id, std::string_view name, int times) {
    const std::string file = std::string(name) + ".ogg";
    if (!enabled_ || unplayable_.contains(file)) {
        return;
    }
    // Opened before the lock is taken, so that the sound card never waits for the disk.
    std::list<Voice> opened;
    // A list of one, so that splicing moves the node and not the voice, which cannot be copied.
    if (!opened.emplace_back(id, folder_ / file, times).playable()) {
        unplayable_.insert(file);
        log::warning("the sound " + (folder_ / file).string() + " is missing or damaged");
        return;
    }
    const std::lock_guard lock(mutex_);
    voices_.splice(voices_.end(), opened);
}

void Mixer::stop(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        // Keeps earlier stops; a plain comparison would revive a voice that is fading out under
        // another id.
        voice.stopping = voice.stopping || voice.id == id;
    }
}

void Mixer::stopAll() {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        voice.stopping = true;
    }
}

void Mixer::setVolume(std::uint64_t id, double volume) {
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.id == id) {
            voice.volume = static_cast<float>(std::clamp(volume, 0.0, 1.0));
        }
    }
}

} // namespace dudezaru
