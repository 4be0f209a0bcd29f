#include "platform/services/WriteAheadLog.h"

#include <fstream>
#include <string>

namespace dudezaru {
namespace {

// The layout is that of https://sqlite.org/fileformat.html#the_write_ahead_log.
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kPageSizeAt = 8;
constexpr std::size_t kSaltAt = 16;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::size_t kFrameCommitAt = 4;
constexpr std::size_t kFrameSaltAt = 8;
constexpr std::size_t kMagic = 0x377F0682;

std::size_t wordAt(std::string_view bytes, std::size_t place) {
    std::size_t word = 0;
    for (const char byte : bytes.substr(place, 4)) {
        word = word << 8U | static_cast<unsigned char>(byte);
    }
    return word;
}

} // namespace

bool logIsDamaged(const std::filesystem::path& file, int soundFrames) {
    std::ifstream in(file, std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(in), {}};
    if (log.empty()) {
        return false;
    }
    if ((wordAt(log, 0) | 1U) != (kMagic | 1U)) {
        return true;
    }
    if (log.size() < kHeaderSize) {
        // The very first write was cut short, before the log held any change.
        return false;
    }
    const std::size_t frameSize = kFrameHeaderSize + wordAt(log, kPageSizeAt);
    int dropped = 0;
    for (std::size_t frame = kHeaderSize + static_cast<std::size_t>(soundFrames) * frameSize;
         frame + frameSize <= log.size(); frame += frameSize) {
        // Frames with another salt are left over from before the log was last rewound.
        if (wordAt(log, frame + kFrameCommitAt) != 0 &&
            wordAt(log, frame + kFrameSaltAt) == wordAt(log, kSaltAt)) {
            ++dropped;
        }
    }
    return dropped > 1;
}

} // namespace dudezaru
