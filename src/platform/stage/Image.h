#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dudezaru {

/// Pixels as premultiplied 0xAARRGGBB, row after row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int columns, int rows, std::uint32_t fill = 0);

    std::uint32_t at(int x, int y) const;
    /// The bytes of a PNG file.
    std::string png() const;
    /// Throws `std::runtime_error` when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
};

} // namespace dudezaru
