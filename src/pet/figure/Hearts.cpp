/*
 * Runs two tweens on each heart, a staggered pop and a common fade.
 */
#include "pet/figure/Hearts.h"

namespace dudezaru {
namespace {

struct Heart {
    std::string_view name;
    Millis delay;
};

constexpr auto kHearts =
    std::to_array<Heart>({{"cuore1", 100ms}, {"cuore2", 600ms}, {"cuore3", 1200ms}});
constexpr Millis kPop = 600ms;

} // namespace

void mandaCuori(const GameContext& game) {
    for (const auto& [name, delay] : kHearts) {
        Clip& heart = game.root[name];
        // A heart still fading from an earlier call would otherwise be hidden in mid-pop.
        game.tweens.stop(heart);
        heart.show();
        game.tweens.fromTo(heart, {{Prop::Alpha, 0, 1}, {Prop::Scale, 0.3, 1}},
                           {.time = kPop, .ease = Ease::ElasticOut, .delay = delay});
        // The fade starts at 1200 + 600 = 1800 ms for all hearts, once the last has popped.
        game.tweens.to(
            heart, Prop::Alpha, 0,
            {.time = 1s, .delay = kHearts.back().delay + kPop, .done = [&heart] { heart.hide(); }});
    }
}

} // namespace dudezaru
