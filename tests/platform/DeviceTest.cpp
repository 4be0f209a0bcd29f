/*
 * Checks how text from outside is read: locale names, letters to be put in upper case, and screen
 * sizes. Locales and letters fall back to a usable value, while a bad screen size throws.
 */
#include "platform/services/Device.h"

#include "platform/Unicode.h"
#include "platform/stage/ScreenSize.h"

#include <gtest/gtest.h>

namespace dudezaru {
namespace {

TEST(Locale, MapsToTheLanguageCodes) {
    // Encoding and modifier are dropped, and so is the region except for Chinese, where it tells
    // two codes apart. Names without a language give English.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"it_IT.UTF-8", "it"}, {"zh_TW", "zh-TW"},   {"zh_CN.UTF-8", "zh-CN"},
        {"zh-TW", "zh-TW"},    {"de_DE@euro", "de"}, {"pt_BR", "pt"},
        {"nb_NO", "no"},       {"C.UTF-8", "en"},    {"", "en"},
    };
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(languageCode(locale), code) << locale;
    }
}

TEST(Text, UpperCaseIsUnicodes) {
    // One letter may become two, as ß does, and a byte that is not valid UTF-8 becomes the
    // replacement character.
    EXPECT_EQ(unicode::upper("éßж日\xFF"), "ÉSSЖ日\uFFFD");
}

TEST(ScreenSizes, OnlyUprightSizesAreTaken) {
    EXPECT_EQ(ScreenSize::parse("1080x2340"), (ScreenSize{1080, 2340}));
    for (const char* text :
         {"", "640", "640x", "x960", "640x960p", "960x640", "0x0", "-640x-960"}) {
        EXPECT_THROW(ScreenSize::parse(text), std::invalid_argument) << text;
    }
}

} // namespace
} // namespace dudezaru
