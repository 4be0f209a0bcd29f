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
    // A cached raster may lie up to half a pixel from a fresh one, which shows along its edges.
    constexpr int kEdgeTolerance = 128;
    constexpr int kTolerance = 8;
    constexpr double kMostOnEdges = 0.02;

    // What was changing its size is sharpened a few pictures at a time.
    constexpr int kFramesToRest = 100;
    for (int frame = 0; frame < kFramesToRest; ++frame) {
        paint();
    }
    const Image fresh =
        photograph(stage_, stage_.view(), canvas_.width / stage_.view().width, stage_.color());
    int worst = 0;
    int differing = 0;
    for (std::size_t place = 0; place < fresh.pixels.size(); ++place) {
        if (canvas_.pixels[place] != fresh.pixels[place]) {
            const int difference = distance(canvas_.pixels[place], fresh.pixels[place]);
            worst = std::max(worst, difference);
            differing += difference > kTolerance ? 1 : 0;
        }
    }
    if (worst <= kEdgeTolerance && differing <= kMostOnEdges * fresh.width * fresh.height) {
        return;
    }
    const std::string stem =
        std::filesystem::temp_directory_path() / ("dudezaru-" + std::to_string(getpid()));
    canvas_.savePng(stem + "-painted.png");
    fresh.savePng(stem + "-fresh.png");
    throw BrokenRule("the canvas is stale; see " + stem + "-*.png");
}

} // namespace dudezaru
