#include "platform/motion/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace dudezaru {
namespace {

using std::numbers::pi;

// Each family is given by its ease-in. Played at double speed in an in-out, the back and elastic
// curves are made gentler by `stretch`.
double quad(double p, double) {
    return p * p;
}
double sine(double p, double) {
    return 1 - std::cos(p * pi / 2);
}
double strong(double p, double) {
    return p * p * p * p * p;
}

double back(double p, double stretch) {
    const double overshoot = 1.70158 * stretch;
    return p * p * ((overshoot + 1) * p - overshoot);
}

double elastic(double p, double stretch) {
    const double period = 0.3 * stretch;
    return std::exp2(10 * (p - 1)) * std::cos((p - 1) * 2 * pi / period);
}

/// Arcs that each last half as long as the one after.
double bounce(double p, double) {
    constexpr double kSpan = 2.75;
    double top = kSpan;
    double half = 1;
    while (p * kSpan < top - half && half > 0.125) {
        top -= half * 1.5;
        half /= 2;
    }
    const double off = p * kSpan - top;
    return half * half - off * off;
}

struct Family {
    std::string_view name;
    double (*easeIn)(double, double);
};

/// In the order of `Ease`, which has an in, an out and an in-out for each.
constexpr std::array kFamilies{
    Family{"quad", quad}, Family{"sine", sine},       Family{"strong", strong},
    Family{"back", back}, Family{"elastic", elastic}, Family{"bounce", bounce},
};
constexpr std::array<std::string_view, 3> kEnds{"In", "Out", "InOut"};

} // namespace

double eased(Ease ease, double p) {
    if (p <= 0 || p >= 1) {
        return p <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear || ease == Ease::Step) {
        return ease == Ease::Linear ? p : 0;
    }
    const auto index = static_cast<std::size_t>(ease);
    const auto easeIn = kFamilies[index / kEnds.size()].easeIn;
    switch (index % kEnds.size()) {
    case 0:
        return easeIn(p, 1);
    case 1:
        return 1 - easeIn(1 - p, 1);
    default:
        constexpr double kStretch = 1.5;
        return p < 0.5 ? easeIn(2 * p, kStretch) / 2 : 1 - easeIn(2 - 2 * p, kStretch) / 2;
    }
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "linear" || name == "step") {
        return name == "linear" ? Ease::Linear : Ease::Step;
    }
    int index = 0;
    for (const Family& family : kFamilies) {
        for (const std::string_view end : kEnds) {
            if (name == std::string(family.name).append(end)) {
                return static_cast<Ease>(index);
            }
            ++index;
        }
    }
    return std::nullopt;
}

} // namespace dudezaru
