#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dudezaru {

/// The words that the code puts on screen, in the device's language. They are chosen once at start.
/// The arrays are indexed from 1, like the things they describe; entry 0 is empty.
struct Texts {
    /// The device's language code, as reported.
    std::string LNG{};
    /// The language of the texts: "en", "it", "ja", "zh", "es", "fr", "pt" or "de".
    std::string_view group;
    /// The frame, 1 to 8 in the order above, of a clip that has one for each language.
    int languageFrame = 1;
    /// True for Chinese and Japanese.
    bool ALTROFONT = false;
    /// Extra stage units between the lines of a localised text.
    int leading = 0;

    /// The unit of an age of one day, and of every other age.
    std::string_view sGIORNO;
    std::string_view sGIORNI;
    /// The start screen's status once the login is open.
    std::string_view sCONNESSO;
    /// The shopkeepers' welcomes.
    std::string_view sMARKET;
    std::string_view sFARMACIA;
    /// The title and the description of each medicine.
    std::array<std::string_view, 11> sMEDICINATITOLO;
    std::array<std::string_view, 11> sMEDICINA;
    /// The four captions of the story and the mayor's eleven lines.
    std::array<std::string_view, 5> SOTTOTITOLO;
    std::array<std::string_view, 12> sSINDACO;

    /// The short name of month `mese` (January is 1), empty for any other number. Months are
    /// known in more languages than the other texts.
    [[nodiscard]] std::string_view getMese(int mese) const;
};

/// The texts for a device language code, which must match whole: "pt-BR" gets English.
Texts textsFor(std::string_view LNG);

} // namespace dudezaru
