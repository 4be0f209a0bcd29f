#pragma once

#include "platform/services/Audio.h"

#include <atomic>
#include <filesystem>
#include <list>
#include <mutex>
#include <set>
#include <span>
#include <string>

namespace dudezaru {

/// Streams any number of Ogg Vorbis files at once and sums them. It knows no sound card: whoever
/// has one calls `mix`, from any thread. A missing or damaged file is logged once: one that cannot
/// be opened stays silent, and one whose sound is spoilt further in skips what is spoilt.
class Mixer final : public Audio {
public:
    /// Frames a second, of the files and of the mix.
    static constexpr int kRate = 44100;

    explicit Mixer(std::filesystem::path folder);
    ~Mixer() override;

    /// Fills `samples` with the next stretch of sound, left and right in turn, from -1 to 1.
    void mix(std::span<float> samples);
    void stopAll() override;
    /// Off while there is no sound card: sounds that nobody mixes would pile up.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    /// Fades the whole mix out and then holds every sound where it is, or fades it back in: for a
    /// sound card that closes or opens in the middle of a sound.
    void hush(bool hushed) { hushed_ = hushed; }

private:
    class Voice;

    void start(std::uint64_t id, std::string_view name, int times) override;
    void stop(std::uint64_t id) override;
    void setVolume(std::uint64_t id, double volume) override;

    std::filesystem::path folder_;
    std::set<std::string> unplayable_;
    bool enabled_ = true;
    std::atomic<bool> hushed_ = false;
    /// The gain of the whole mix, which glides towards 0 while hushed and towards 1 otherwise.
    float loudness_ = 1;
    std::mutex mutex_;
    std::list<Voice> voices_;
    /// Those that have been found damaged while they played, and so logged.
    std::set<std::filesystem::path> damaged_;
};

} // namespace dudezaru
