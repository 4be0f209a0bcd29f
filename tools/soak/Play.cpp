/*
 * Runs two trials in which a monkey plays for a given span. One plays on a device derived from the
 * seed and prints the screens it reached. The other opens screens beforehand, then plays in equal
 * slices, measures the heap after each, and throws BrokenRule if the later slices hold too much
 * more than the middle ones.
 */
#include "drive/Monkey.h"
#include "soak/Trials.h"

#include <algorithm>
#include <fmt/format.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): no header of GCC has
// it
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace dudezaru {
namespace {

// AddressSanitizer replaces malloc, so its own count is read there. Otherwise large blocks, which
// glibc maps separately, are added to those in use in the arenas.
double heapMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
#endif
}

double minutesIn(Millis span) {
    return span / 1min;
}

} // namespace

// Seed 9 gives the first screen (9 % 3 = 0), "ko" (9 % 11), iOS (9 % 5 = 4) and Cancel (9 % 7 =
// 2). Combinations repeat after 3 * 11 * 5 * 7 = 1155 seeds.
Player::Options deviceFor(std::uint64_t seed) {
    // The lengths have no common factor, so that in time every combination comes up.
    constexpr auto kScreens = std::to_array<ScreenSize>({{640, 960}, {768, 1024}, {540, 1170}});
    constexpr std::array kLanguages{"en", "it", "es", "fr", "de", "pt",
                                    "ja", "zh", "ru", "ko", "xx"};
    // Without its two repeats this list would have five entries, like the cycle for iOS, and iOS
    // would then always meet the same answer.
    constexpr std::array kLogins{LoginAnswer::Accept, LoginAnswer::Local, LoginAnswer::Cancel,
                                 LoginAnswer::Accept, LoginAnswer::Error, LoginAnswer::Local,
                                 LoginAnswer::Absent};
    Player::Options options{.seed = seed};
    options.screen = kScreens.at(seed % kScreens.size());
    options.facts.language = kLanguages.at(seed % kLanguages.size());
    options.facts.iOS = seed % 5 == 4;
    options.login = kLogins.at(seed % kLogins.size());
    return options;
}

void tryMonkey(std::uint64_t seed, Millis span) {
    Player player(deviceFor(seed));
    const Monkey::Report report = Monkey(player).play(span);
    fmt::print("seed {}: {} minutes, {} steps, {} screens: {}\n", seed, minutesIn(span),
               report.steps, report.screens.size(), fmt::join(report.screens, " "));
}

void tryMemory(std::uint64_t seed, Millis span) {
    constexpr int kSamples = 30;
    constexpr std::ptrdiff_t kThird = kSamples / 3;
    constexpr double kMostGrowth = 1;

    Player player({.seed = seed, .login = LoginAnswer::Accept});
    // Art is read when it first shows, which is no growth.
    for (const GameScreen& screen : gameScreens()) {
        if (!behindStart(screen) && !screen.login) {
            goTo(player, screen.name);
        }
    }
    Monkey monkey(player, {.restarts = false, .paints = false});
    std::vector<double> heap;
    for (int sample = 0; sample < kSamples; ++sample) {
        monkey.play(span / kSamples);
        player.requests();
        heap.push_back(heapMegabytes());
    }
    // Compares samples 10 to 19 with 20 to 29. Taking the lowest of each ten ignores passing
    // peaks; the first ten are left out.
    const double second = *std::min_element(heap.end() - 2 * kThird, heap.end() - kThird);
    const double last = *std::min_element(heap.end() - kThird, heap.end());
    const std::string line =
        fmt::format("seed {}: over {} minutes the heap went from {:.2f} MB in the second third to "
                    "{:.2f} MB in the last",
                    seed, minutesIn(span), second, last);
    // From 41.0 MB, 41.9 passes and 42.1 throws.
    if (last > second + kMostGrowth) {
        throw BrokenRule(line);
    }
    fmt::print("{}\n", line);
}

} // namespace dudezaru
