/*
 * Holds what the pet can say, letter by letter, and turns it into mouth frames. variantsOf() gives
 * the ways of saying a phrase, letterTime() how long each letter of the chosen one shows, and
 * lipFrame() the mouth for that letter. The variants lie in one table sorted by phrase, so a
 * phrase's choices are a slice of it and nothing is copied.
 */
#include "data/Phrases.h"

#include <algorithm>
#include <array>

namespace dudezaru {
namespace {

using namespace std::chrono_literals;

// Rows of one phrase stand together, in the order of the enum. Letters times step gives the length
// of the mouthing: "aia" at 90 ms takes 270 ms on iOS. The two literals of Ballo5 join into one
// string.
constexpr auto kVariants = std::to_array<PhraseVariant>({
    {Phrase::Gne, 45ms, "nienieee", "sGne1"},
    {Phrase::Gne, 45ms, "nnnieeeee", "sGne2"},
    {Phrase::Bu, 100ms, "bbuuu", "sBu1"},
    {Phrase::Bu, 85ms, "buuuuu", "sBu2"},
    {Phrase::Culla, 100ms, "oooouuooooo", "sCulla1"},
    {Phrase::Culla, 100ms, "oooouuooooo", "sCulla2"},
    {Phrase::Acapata, 160ms, "acapataa", "sAcapata1"},
    {Phrase::Acapata, 160ms, "aacapaataaa", "sAcapata2"},
    {Phrase::Acapata, 160ms, "acaapaataaa", "sAcapata3"},
    {Phrase::Mamati, 100ms, "mamaatiiiiiii", "sMamati1"},
    {Phrase::Mamati, 90ms, "culumamatiiii", "sMamati2"},
    {Phrase::Mamati, 100ms, "tiiiimamaculutiiii", "sMamati3"},
    {Phrase::Pupu, 100ms, "ciolopupuuuu", "sPupu1"},
    {Phrase::Pupu, 90ms, "coorooopuppuuuu", "sPupu2"},
    {Phrase::Mama, 80ms, "mamaaaa", "sMama1"},
    {Phrase::Mama, 80ms, "mamaaaaaaa", "sMama2"},
    {Phrase::Selfie, 85ms, "seelfi", "sSelfie1"},
    {Phrase::Selfie, 80ms, "uoooooseelfiiiiiii", "sSelfie2"},
    {Phrase::Colomunanna, 62ms, "colomunanna", "sMalato1"},
    {Phrase::Colomunanna, 70ms, "crotomunanna", "sMalato2"},
    {Phrase::Colomunanna, 75ms, "ttolomunanna", "sMalato3"},
    {Phrase::Bababu, 180ms, "bababuuuuu", "sBababu1"},
    {Phrase::Bababu, 180ms, "bababbuuuuu", "sBababu2"},
    {Phrase::Bababu, 180ms, "bababuuuuu", "sBababu3"},
    {Phrase::Play, 75ms, "colepleiiii", "sPlay1"},
    {Phrase::Play, 75ms, "tatopleiii", "sPlay2"},
    {Phrase::Play, 75ms, "nicopleiiiii", "sPlay3"},
    {Phrase::Play, 65ms, "superpleiiiiiiiiii", "sPlay4"},
    {Phrase::Oh, 75ms, "aaaa", "sOh1"},
    {Phrase::Oh, 75ms, "aaaa", "sOh2"},
    {Phrase::Oh, 75ms, "aaaa", "sOh3"},
    {Phrase::Oh, 65ms, "ooou", "sOh4"},
    {Phrase::Pugno, 90ms, "aia", "sPugno1"},
    {Phrase::Pugno, 90ms, "oouu", "sPugno2"},
    {Phrase::Pugno, 90ms, "oooo", "sPugno3"},
    {Phrase::Pugno, 90ms, "aaaa", "sPugno4"},
    {Phrase::Pugno, 90ms, "mmmm", "sPugno5"},
    {Phrase::Sgrutaca, 90ms, "sgruutacaaa", "sSgrutaca1"},
    {Phrase::Sgrutaca, 90ms, "sgruutaaccaa", "sSgrutaca2"},
    {Phrase::Sgrutaca, 90ms, "colosgrutacaa", "sSgrutaca3"},
    {Phrase::Sgrutaca, 90ms, "sgrutacaa", "sSgrutaca4"},
    {Phrase::Ballo1, 85ms, "oolaalaalaaleeeee", "sVuoto"},
    {Phrase::Ballo2, 65ms,
     "baaaloooobaaaalooommaaaaaaaamaaaaleeeeeeeeeeeeeloooobaaalluuulaaaaaaaaa", "sVuoto"},
    {Phrase::Ballo3, 65ms, "oooieeeee", "sVuoto"},
    {Phrase::Ballo4, 85ms, "lalaaliiiilaalaliiiiipapaapaaaaloooooooooolalaaliiiilaalaaiiiiipapaal",
     "sVuoto"},
    {Phrase::Ballo5, 85ms,
     "laaaaaaalliiiloooooooooooomaaaaaaaamiiimoooooooooooo"
     "laaaaliiilaaalluuuuuuunaaaanaaaaaaaniiiinoo",
     "sVuoto"},
    {Phrase::Ballo6, 50ms, "aaaaamaaaaboooooooooolleeeelooommcaaammcaaaammcaa", "sVuoto"},
    {Phrase::Ballo7, 70ms, "iiibuuubiibuuubaabeeebii", "sVuoto"},
    {Phrase::Ballo8, 75ms, "uubaadubaabiiiibaabuuaaa", "sVuoto"},
});
// variantsOf() searches by halves, which works only on sorted rows. A row put in the wrong place
// stops the build here.
static_assert(std::ranges::is_sorted(kVariants, {}, &PhraseVariant::phrase));

struct LipShape {
    std::string_view letters;
    int frame;
};

// Letters that share a mouth share a row. A letter belongs in one row only, since lipFrame() stops
// at the first that has it.
constexpr auto kLipShapes = std::to_array<LipShape>({
    {"a", 13},
    {"bmp", 14},
    {"cg", 15},
    {"dinstz", 16},
    {"e", 17},
    {"fv", 18},
    {"o", 21},
    {"lr", 22},
    {"u", 23},
});

} // namespace

// The span runs from the first row of the phrase to just past its last: Bu gives the rows at index
// 2 and 3. A phrase without rows would give an empty span.
std::span<const PhraseVariant> variantsOf(Phrase phrase) {
    return {std::ranges::lower_bound(kVariants, phrase, {}, &PhraseVariant::phrase),
            std::ranges::upper_bound(kVariants, phrase, {}, &PhraseVariant::phrase)};
}

std::chrono::milliseconds letterTime(const PhraseVariant& variant, bool ios) {
    // Multiplies before dividing, as whole milliseconds drop the remainder: 45 ms becomes 405 / 10
    // = 40 ms, where 45 / 10 * 9 would give 36.
    return ios ? variant.step : variant.step * 9 / 10;
}

int lipFrame(char letter) {
    for (const LipShape& shape : kLipShapes) {
        if (shape.letters.find(letter) != std::string_view::npos) {
            return shape.frame;
        }
    }
    // Capitals end up here too, as the table has small letters only.
    return 1;
}

} // namespace dudezaru
