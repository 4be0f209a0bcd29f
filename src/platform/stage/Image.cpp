/*
 * Holds pixels in one block, row after row, and has Cairo encode them as PNG, in memory first and
 * from there to a file.
 */
#include "platform/stage/Image.h"

#include "platform/stage/Cairo.h"

#include <fstream>

namespace dudezaru {

Image::Image(int columns, int rows, std::uint32_t fill)
    : width(columns), height(rows),
      pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), fill) {}

std::uint32_t Image::at(int x, int y) const {
    return pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x));
}

// Cairo hands over the bytes piece by piece, and `append` gathers them through the pointer to
// `bytes`.
std::string Image::png() const {
    std::string bytes;
    const auto append = [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(cairo::surfaceOver(*this).get(), append, &bytes);
    return bytes;
}

void Image::savePng(const std::filesystem::path& file) const {
    const std::string bytes = png();
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closed before the check, so that a failure to flush the last bytes also shows in `out`.
    out.close();
    if (bytes.empty() || !out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace dudezaru
