#pragma once

#include <chrono>
#include <span>
#include <string_view>

namespace dudezaru {

/// What the pet can say, in its own language.
enum class Phrase {
    Gne,         ///< Idle babble.
    Bu,          ///< Idle babble.
    Culla,       ///< Being rocked.
    Acapata,     ///< Tired.
    Mamati,      ///< In love.
    Pupu,        ///< Needs the toilet.
    Mama,        ///< Greeting.
    Selfie,      ///< Posing.
    Colomunanna, ///< Unwell.
    Bababu,      ///< Sad.
    Play,        ///< The TV is on.
    Oh,          ///< Surprised.
    Pugno,       ///< Punched.
    Sgrutaca,    ///< Hungry.
    Ballo1,      ///< The lines mouthed to the eight songs.
    Ballo2,
    Ballo3,
    Ballo4,
    Ballo5,
    Ballo6,
    Ballo7,
    Ballo8,
};

/// One way of saying a phrase.
struct PhraseVariant {
    Phrase phrase;
    std::chrono::milliseconds step; ///< How long each letter shows on iOS.
    std::string_view letters;       ///< One lip shape each.
    std::string_view sound;
};

/// One to five variants, all equally likely.
[[nodiscard]] std::span<const PhraseVariant> variantsOf(Phrase phrase);

/// How long each letter of `variant` shows; a tenth shorter off iOS.
[[nodiscard]] std::chrono::milliseconds letterTime(const PhraseVariant& variant, bool ios);

/// The frame of the mouth that shapes `letter`; the resting mouth for what is no letter of the
/// pet's alphabet.
[[nodiscard]] int lipFrame(char letter);

} // namespace dudezaru
