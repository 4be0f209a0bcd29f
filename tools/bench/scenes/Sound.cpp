#include "platform/Folders.h"
#include "platform/desktop/Mixer.h"
#include "platform/motion/Time.h"

#include <array>
#include <benchmark/benchmark.h>

namespace dudezaru::bench {
namespace {

/// Each iteration starts the next sound of the folder; `worst_ms` is the longest that took.
void startOfASound(benchmark::State& state) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(assetFolder() / "sound")) {
        names.push_back(entry.path().stem());
    }
    Mixer mixer(assetFolder() / "sound");
    std::array<float, 2> samples{};
    Millis worst{};
    for (std::size_t next = 0; state.KeepRunning(); ++next) {
        const auto start = std::chrono::steady_clock::now();
        const Channel channel = mixer.play(names[next % names.size()]);
        worst = std::max<Millis>(worst, std::chrono::steady_clock::now() - start);
        channel.stop();
        mixer.mix(samples);
    }
    state.counters["worst_ms"] = worst.count();
}
BENCHMARK(startOfASound)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dudezaru::bench
