/*
 * Reduces a locale name to a language code, with special cases for Chinese and Norwegian, and
 * English where no language is named.
 */
#include "platform/services/Device.h"

namespace dudezaru {

std::string languageCode(std::string_view locale) {
    // The encoding must go first: "zh_TW.UTF-8" does not end with "TW" and would give "zh-CN".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
    if (language == "zh") {
        const bool traditional =
            locale.ends_with("TW") || locale.ends_with("HK") || locale.ends_with("MO");
        return traditional ? "zh-TW" : "zh-CN";
    }
    if (language == "nb" || language == "nn") {
        return "no";
    }
    return language.empty() || language == "C" || language == "POSIX" ? "en"
                                                                      : std::string(language);
}

} // namespace dudezaru
