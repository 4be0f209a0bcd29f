/*
 * Saves a photo under an unused number, then its caption under the same number. The photo goes
 * first, so a caption that fails leaves the photo in place although the call throws.
 */
#include "platform/online/PhotoAlbum.h"

#include <fstream>

namespace dudezaru {
namespace {

void write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // The flush forces the buffered bytes out now, so that a full disk fails this test instead of
    // going unnoticed in the destructor.
    if (!(stream << bytes << std::flush)) {
        std::filesystem::remove(file);
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace

std::filesystem::path addToAlbum(const std::filesystem::path& folder, std::string_view png,
                                 std::string_view caption) {
    std::filesystem::create_directories(folder);
    std::filesystem::path file;
    // The empty path lets the first pass in. With numbers 1 and 3 taken, the loop stops at 2.
    for (int number = 1; file.empty() || std::filesystem::exists(file); ++number) {
        file = folder / ("dudezaru-" + std::to_string(number) + ".png");
    }
    write(file, png);
    if (!caption.empty()) {
        write(std::filesystem::path(file).replace_extension(".txt"), caption);
    }
    return file;
}

} // namespace dudezaru
