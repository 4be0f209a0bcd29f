#include "pet/figure/HatFit.h"

#include <algorithm>
#include <initializer_list>

namespace dudezaru {
namespace {

// clang-format off
/// The frames of the hats and of the body shapes.
enum class Hat {
    None = 1, Party, Bobble, Baseball, Top, Pirate, Chef, Cowboy, Wizard, Beret, Straw, Firefighter,
    Propeller, Wreath, Crown, Tiara, Viking, Pharaoh, Plumes
};
enum class Shape {
    Tuft = 1, Cat, Bear, Rabbit, Horns, Antennae, Sprout, Puppy, Dragon, Lamb, Mouse, Curl, Unicorn,
    Frills, Antlers, Pixie
};
// clang-format on

template <typename Kind>
bool among(int frame, std::initializer_list<Kind> kinds) {
    return std::ranges::find(kinds, static_cast<Kind>(frame)) != kinds.end();
}

} // namespace

bool tucksIn(int hat, int shape) {
    using enum Hat;
    using enum Shape;
    const bool grand = among(hat, {Crown, Tiara, Viking, Pharaoh, Plumes});
    if (among(shape, {Tuft, Sprout, Curl})) {
        return !among(hat, {None, Wreath});
    }
    if (static_cast<Shape>(shape) == Unicorn) {
        // The tip of its horn would peep out above these.
        return grand ||
               among(hat, {Baseball, Pirate, Cowboy, Beret, Straw, Firefighter, Propeller});
    }
    if (among(shape, {Cat, Bear, Horns, Dragon})) {
        return grand || among(hat, {Pirate, Cowboy, Beret});
    }
    if (among(shape, {Rabbit, Antennae, Antlers})) {
        return grand || among(hat, {Top, Chef, Wizard});
    }
    return among(shape, {Puppy, Frills}) && among(hat, {Pharaoh});
}

} // namespace dudezaru
