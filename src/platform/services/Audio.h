#pragma once

#include <cstdint>
#include <string_view>

namespace dudezaru {

class Audio;

/// One playing of a sound. An empty or finished channel ignores every call.
class Channel {
public:
    Channel() = default;
    Channel(Audio& audio, std::uint64_t id) : audio_(&audio), id_(id) {}

    void stop() const;
    /// 0 to 1.
    void setVolume(double volume) const;

private:
    Audio* audio_ = nullptr;
    std::uint64_t id_ = 0;
};

/// Plays the sounds of the sound folder by name, any number at once.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays the sound `times` times without a gap.
    Channel play(std::string_view name, int times = 1);
    virtual void stopAll() = 0;

private:
    friend class Channel;

    virtual void start(std::uint64_t id, std::string_view name, int times) = 0;
    virtual void stop(std::uint64_t id) = 0;
    virtual void setVolume(std::uint64_t id, double volume) = 0;

    std::uint64_t started_ = 0;
};

} // namespace dudezaru
