#include "drive/Pilots.h"

#include "games/car/Road.h"

#include <algorithm>
#include <cmath>
#include <set>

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

/// Looks ahead through the obstacles now on their way, a glance at a time.
class FlightPlan {
public:
    static constexpr Millis kGlance = 50ms;

    /// The fly's last flap: its y then, and the glance at which it came, 0 being now.
    struct Flap {
        int y;
        int glance;
        bool operator<(const Flap& other) const {
            return std::pair(y, glance) < std::pair(other.y, other.glance);
        }
    };

    explicit FlightPlan(Player& player) {
        for (const char* name : {"buzzlygame.inf1", "buzzlygame.inf2", "buzzlygame.inf3"}) {
            if (const Clip& lower = player.clip(name); player.game().tweens.running(lower)) {
                sills_.push_back(lower.position() - Point{player.clip("buzzlygame.mosca").x(), 0});
            }
        }
    }

    /// True if the fly can get through without a flap before the glance `next`.
    bool survives(Flap last, int next) {
        constexpr int kHorizon = 44;
        const double y = heightAt(last, next);
        if (!clear(y, next) || !tried_.emplace(Flap{last.y / 4, last.glance}, next).second) {
            return false;
        }
        return next == kHorizon || survives(last, next + 1) ||
               (y > 0 && survives({static_cast<int>(y), next}, next + 1));
    }

private:
    static double heightAt(Flap last, int glance) {
        const Millis since = (glance - last.glance) * kGlance;
        return since < 270ms
                   ? last.y - 135 * eased(Ease::SineOut, since / 270ms)
                   : last.y - 135 +
                         1135 * eased(Ease::SineIn, std::min((since - 270ms) / 1070ms, 1.0));
    }

    bool clear(double y, int glance) const {
        constexpr double kPerGlance = 13;
        constexpr double kReach = 107;
        constexpr double kBody = 38;
        // With nothing in sight, mid-height is within reach of any opening.
        return y < (sills_.empty() ? 600 : 880) && std::ranges::none_of(sills_, [&](Point sill) {
                   return std::abs(sill.x - glance * kPerGlance) < kReach &&
                          (y > sill.y - kBody || y < sill.y - 281 + kBody);
               });
    }

    /// The middle of each opening's lower edge, with x counted from the fly.
    std::vector<Point> sills_;
    std::set<std::pair<Flap, int>> tried_;
};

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
    const Clip& score = player.clip("buzzlygame.txtBuzzlyPunt.txt");
    const auto flap = [&] {
        player.tap(Point{320, 800});
        return FlightPlan::Flap{static_cast<int>(player.clip("buzzlygame.mosca").y()), 0};
    };
    FlightPlan::Flap last = flap();
    while (player.sees("buzzlygame.cmdPause") && std::stoi(score.text()) < points) {
        if (!FlightPlan(player).survives(last, 1)) {
            last = flap();
        }
        player.wait(FlightPlan::kGlance);
        --last.glance;
    }
}

} // namespace dudezaru
