#pragma once

#include "platform/services/Audio.h"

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

private:
    class Voice;

    void start(std::uint64_t id, std::string_view name, int times) override;
    void stop(std::uint64_t id) override;
    void setVolume(std::uint64_t id, double volume) override;

    std::filesystem::path folder_;
    std::set<std::string> unplayable_;
    bool enabled_ = true;
    std::mutex mutex_;
    std::list<Voice> voices_;
    /// Those that have been found damaged while they played, and so logged.
    std::set<std::filesystem::path> damaged_;
};

} // namespace dudezaru
