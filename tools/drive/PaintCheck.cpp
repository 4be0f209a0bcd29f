#include "drive/PaintCheck.h"

#include "drive/RecordCheck.h"

#include <algorithm>
#include <unistd.h>

namespace dudezaru {
namespace {

/// The greatest difference between the channels of two pixels.
int distance(std::uint32_t one, std::uint32_t other) {
    const auto along = [&](unsigned shift) {
        return std::abs(static_cast<int>(one >> shift & 0xFFU) -
                        static_cast<int>(other >> shift & 0xFFU));
    };
    return std::max({along(0), along(8), along(16)});
}

} // namespace

PaintCheck::PaintCheck(Stage& stage)
    : stage_(stage), canvas_(stage.screen().width, stage.screen().height),
      painter_(stage, Canvas::over(canvas_)) {}

void PaintCheck::compare() {
    // A cached raster may have been drawn at a slightly other size, which shows along its edges.
    constexpr int kTolerance = 24;

    // The second time sharpens what was changing its size.
    paint();
    paint();
    const Image fresh =
        photograph(stage_, stage_.view(), canvas_.width / stage_.view().width, stage_.color());
    const auto alike = [](std::uint32_t one, std::uint32_t other) {
        return one == other || distance(one, other) <= kTolerance;
    };
    const auto stale = std::ranges::mismatch(canvas_.pixels, fresh.pixels, alike).in1;
    if (stale == canvas_.pixels.end()) {
        return;
    }
    const auto place = stale - canvas_.pixels.begin();
    const std::string stem =
        std::filesystem::temp_directory_path() / ("dudezaru-" + std::to_string(getpid()));
    canvas_.savePng(stem + "-painted.png");
    fresh.savePng(stem + "-fresh.png");
    throw BrokenRule("the canvas is stale at pixel " + std::to_string(place % canvas_.width) +
                     ", " + std::to_string(place / canvas_.width) + "; see " + stem + "-*.png");
}

} // namespace dudezaru
