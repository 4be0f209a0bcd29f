/*
 * Starts each sound under a new, higher number, which the returned Channel uses to stop it or set
 * its volume; a Channel without audio ignores both.
 */
#include "platform/services/Audio.h"

namespace dudezaru {

void Channel::stop() const {
    if (audio_ != nullptr) {
        audio_->stop(id_);
    }
}

void Channel::setVolume(double volume) const {
    if (audio_ != nullptr) {
        audio_->setVolume(id_, volume);
    }
}

Channel Audio::play(std::string_view name, int times) {
    start(++started_, name, times);
    return {*this, started_};
}

} // namespace dudezaru
