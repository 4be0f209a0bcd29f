#pragma once

#include <optional>
#include <string_view>

namespace dudezaru {

/// Easing curves. `Strong` is the fifth power; `Step` holds the start value until the end.
// clang-format off
enum class Ease {
    QuadIn, QuadOut, QuadInOut,
    SineIn, SineOut, SineInOut,
    StrongIn, StrongOut, StrongInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
    Linear, Step,
};
// clang-format on

/// The part of the way gone at the time fraction `p`: exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double p);
/// The curve that an art file calls `name`, such as "backOut".
std::optional<Ease> easeNamed(std::string_view name);

} // namespace dudezaru
