/*
 * Runs speech as one sound channel and a letter timer; the pet counts as speaking while that timer
 * is pending.
 */
#include "pet/figure/Speech.h"

namespace dudezaru {

Speech::Speech(const GameContext& game, Figure& figure)
    : game_(game), bocca_(figure.bocca), parla_(game.scheduler), staRidendo_(game.scheduler) {}

void Speech::parla(Phrase frase) {
    if (!game_.sho.get(key::SOUND) || isSpeaking()) {
        return;
    }
    const auto variants = variantsOf(frase);
    const int drawn = game_.random.between(0, static_cast<int>(variants.size()) - 1);
    const PhraseVariant& variant = variants[static_cast<std::size_t>(drawn)];

    // Must come before every(), because it cancels the letter timer.
    utter(variant.sound);
    letters_ = variant.letters;
    bocca_.gotoAndStop(lipFrame(letters_.front()));
    // Three letters last three ticks: the first shows already, and the third tick finds none left.
    parla_.every(letterTime(variant, game_.platform.facts.iOS), [this] { nextLetter(); });
}

void Speech::nextLetter() {
    letters_.remove_prefix(1);
    if (letters_.empty()) {
        // The sound may ring out, but the timer is cancelled before finished(), or Mood would find
        // the pet still speaking and keep the last lip shape.
        stopParla(false);
        finished();
    } else {
        bocca_.gotoAndStop(lipFrame(letters_.front()));
    }
}

void Speech::stopParla(bool interrompiSuono) {
    parla_.cancel();
    if (interrompiSuono) {
        channelFrase_.stop();
        channelFrase_ = {};
    }
}

void Speech::utter(std::string_view sound) {
    stopParla();
    channelFrase_ = game_.sounds.effect(sound);
}

void Speech::utterOneOf(std::string_view stem, int count) {
    utter(std::string(stem) + std::to_string(game_.random.between(1, count)));
}

void Speech::burstOut(std::string_view stem, int count, Millis quiet) {
    if (!staRidendo_.pending()) {
        utterOneOf(stem, count);
        // Does nothing when it fires; only its being pending counts.
        staRidendo_.once(quiet, [] {});
    }
}

} // namespace dudezaru
