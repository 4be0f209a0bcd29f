#pragma once

#include <string>

namespace dudezaru {

/// Web addresses and ids given to the build as CMake variables (cmake/BuildSettings.cmake). Each
/// is empty unless it was given.
struct BuildSettings {
    /// The store pages of the two games that the launcher promotes.
    std::string promo1IosUrl;
    std::string promo1AndroidUrl;
    std::string promo2IosUrl;

    std::string iosAppId;
    std::string androidAppId;
    std::string socialAppId;
    std::string contactUrl;
    std::string productUrl;
    std::string likeUrl;
    std::string followUrl;
    std::string trailerUrl;
};

BuildSettings buildSettings();

} // namespace dudezaru
