#pragma once

#include "data/Phrases.h"
#include "pet/figure/Figure.h"

namespace dudezaru {

/// The pet's one voice: whatever it says or utters cuts off what came before.
class Speech {
public:
    Speech(const GameContext& game, Figure& figure);

    /// Says a phrase with moving lips. Dropped while sound is off or another is being said.
    void parla(Phrase frase);
    /// Stills the lips and, with `interrompiSuono`, the voice.
    void stopParla(bool interrompiSuono = true);
    bool isSpeaking() const { return parla_.pending(); }

    /// Makes a sound without words.
    void utter(std::string_view sound);
    /// Utters one of the sounds `stem`1 to `stem``count`.
    void utterOneOf(std::string_view stem, int count);
    /// As `utterOneOf`, for laughs and grumbles: after one of them, no other comes for `quiet`.
    void burstOut(std::string_view stem, int count, Millis quiet);
    /// Lets the next outburst come at once.
    void allowOutburst() { staRidendo_.cancel(); }

    /// A phrase has been said to its end.
    Signal<> finished;

private:
    void nextLetter();

    const GameContext& game_;
    Clip& bocca_;
    Channel channelFrase_;
    /// From the letter now shown to the end of the phrase.
    std::string_view letters_;
    Delay parla_;
    Delay staRidendo_;
};

} // namespace dudezaru
