#include "drive/Pilots.h"

#include "games/car/Road.h"

#include <algorithm>
#include <cmath>

namespace dudezaru {
namespace {

/// The y of the nearest vehicle of `lane` that has not yet passed the car.
double nearestIn(Player& player, int lane) {
    constexpr double kPassed = 561;
    if (lane < 0 || lane >= road::kLaneCount) {
        return kPassed;
    }
    double nearest = 0;
    for (char slot = '0'; slot <= '6'; ++slot) {
        const double y = player.clip("cargame.ostacolo" + std::to_string(lane) + slot).y();
        nearest = y < kPassed ? std::max(nearest, y) : nearest;
    }
    return nearest;
}

/// The y of the lower edge of the opening that the fly comes to next.
double nextSill(Player& player) {
    constexpr double kBehind = 144;
    double nearest = 790;
    double sill = 600;
    for (const char* name : {"buzzlygame.inf1", "buzzlygame.inf2", "buzzlygame.inf3"}) {
        if (const Clip& lower = player.clip(name); lower.x() > kBehind && lower.x() < nearest) {
            nearest = lower.x();
            sill = lower.y();
        }
    }
    return sill;
}

} // namespace

void dodgeTraffic(Player& player, Millis span) {
    constexpr double kWorrying = 230;
    constexpr Millis kGlance = 6 * kDisplayFrame;
    for (; span > 0ms && player.sees("cargame.CAR"); span -= kGlance) {
        const double lanesFromLeft =
            (player.clip("cargame.CAR").x() - road::carX(0)) / (road::carX(1) - road::carX(0));
        const auto lane = static_cast<int>(std::lround(lanesFromLeft));
        const double ahead = nearestIn(player, lane);
        const double left = nearestIn(player, lane - 1);
        const double right = nearestIn(player, lane + 1);
        if (ahead > kWorrying && std::min(left, right) < ahead) {
            player.tap(left < right ? "cargame.SX" : "cargame.DX");
        }
        player.wait(kGlance);
    }
}

void flyTo(Player& player, int points) {
    constexpr double kClearance = 70;
    constexpr Millis kQuickestTaps = 7 * kDisplayFrame;
    const Clip& score = player.clip("buzzlygame.txtBuzzlyPunt.txt");
    while (player.sees("buzzlygame.cmdPause") && std::stoi(score.text()) < points) {
        const bool low = player.clip("buzzlygame.mosca").y() > nextSill(player) - kClearance;
        if (low) {
            player.tap(Point{320, 800});
        }
        player.wait(low ? kQuickestTaps : kDisplayFrame);
    }
}

} // namespace dudezaru
