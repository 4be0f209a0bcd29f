#pragma once

#include <filesystem>
#include <string_view>

namespace dudezaru {

/// Writes a PNG file into `folder` under the first free name of "dudezaru-1.png", "dudezaru-2.png",
/// …, and a caption, if there is one, into a text file beside it. Gives the photo's path. Throws
/// `std::runtime_error` on failure.
std::filesystem::path addToAlbum(const std::filesystem::path& folder, std::string_view png,
                                 std::string_view caption = {});

} // namespace dudezaru
