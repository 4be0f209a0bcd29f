/*
 * Checks how a language code selects its texts, and what a caller gets for a code with few texts
 * of its own.
 */
#include "data/Texts.h"

#include <gtest/gtest.h>

namespace dudezaru {
namespace {

TEST(Texts, OnlyAWholeCodeChoosesALanguage) {
    // The match is exact, case included: "pt" gives frame 7, but "pt-BR", "IT" and the empty code
    // fall back to frame 1.
    const std::pair<const char*, int> frames[]{
        {"en", 1}, {"it", 2}, {"ja", 3}, {"zh-CN", 4}, {"zh-TW", 4}, {"es", 5}, {"fr", 6},
        {"pt", 7}, {"de", 8}, {"zh", 1}, {"pt-BR", 1}, {"IT", 1},    {"", 1}};
    for (const auto& [code, frame] : frames) {
        SCOPED_TRACE(code);
        const Texts texts = textsFor(code);
        EXPECT_EQ(texts.languageFrame, frame);
        EXPECT_EQ(texts.ALTROFONT, frame == 3 || frame == 4);
        // A line left out of a list would leave its end empty.
        for (const auto last : {texts.sMEDICINA.back(), texts.sMEDICINATITOLO.back(),
                                texts.SOTTOTITOLO.back(), texts.sSINDACO.back()}) {
            EXPECT_FALSE(last.empty());
        }
    }
}

// Russian has its own months but takes sGIORNO in English. Months count from 1 to 12, and 0 or 13
// gives an empty text.
TEST(Texts, MonthsAreKnownInMoreLanguagesThanTheRest) {
    const Texts russian = textsFor("ru");
    EXPECT_EQ(russian.sGIORNO, "DAY");
    EXPECT_EQ(russian.getMese(1), "Янв");
    EXPECT_EQ(russian.getMese(12), "Дек");
    EXPECT_EQ(russian.getMese(0), "");
    EXPECT_EQ(russian.getMese(13), "");
    EXPECT_EQ(textsFor("xx").getMese(5), "May");
}

} // namespace
} // namespace dudezaru
