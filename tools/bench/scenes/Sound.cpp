#include "platform/Folders.h"
#include "platform/desktop/Mixer.h"
#include "platform/motion/Time.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace dudezaru::bench {
namespace {

/// Each iteration starts the next sound of the folder over the theme, a dance song and chewing, and
/// mixes 23 ms of them all, as the sound card asks for. `start_ms` and `worst_ms` are the mean and
/// the longest time that a start took. The sound card's thread mixes with the sounds locked, so a
/// start may also wait for a mix: `mix_ms` and `worst_mix_ms` are those of a mix.
void startOfASound(benchmark::State& state) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(assetFolder() / "sound")) {
        names.push_back(entry.path().stem());
    }
    Mixer mixer(assetFolder() / "sound");
    for (const char* busy : {"sSottofondo", "sBallo5", "sMastica"}) {
        mixer.play(busy, 999);
    }
    constexpr std::size_t kFrames = 1024;
    std::vector<float> buffer(2 * kFrames);
    Millis starting{};
    Millis worst{};
    Millis mixing{};
    Millis longestMix{};
    for (std::size_t next = 0; state.KeepRunning(); ++next) {
        const auto start = std::chrono::steady_clock::now();
        const Channel channel = mixer.play(names[next % names.size()]);
        const auto started = std::chrono::steady_clock::now();
        mixer.mix(buffer);
        const Millis mixed = std::chrono::steady_clock::now() - started;
        starting += started - start;
        worst = std::max<Millis>(worst, started - start);
        mixing += mixed;
        longestMix = std::max(longestMix, mixed);
        channel.stop();
    }
    using benchmark::Counter;
    state.counters["start_ms"] = Counter(starting.count(), Counter::kAvgIterations);
    state.counters["worst_ms"] = worst.count();
    state.counters["mix_ms"] = Counter(mixing.count(), Counter::kAvgIterations);
    state.counters["worst_mix_ms"] = longestMix.count();
}
BENCHMARK(startOfASound)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dudezaru::bench
