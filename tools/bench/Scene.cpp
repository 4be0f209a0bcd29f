#include "bench/Scene.h"

#include "platform/stage/Painter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fstream>
#include <numeric>
#include <thread>
#include <unistd.h>

namespace dudezaru::bench {
namespace {

/// The time that the game's thread has worked, which a busy machine does not inflate.
Millis workTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double timed(const std::function<void()>& work) {
    const Millis start = workTime();
    work();
    return (workTime() - start).count();
}

/// Of the whole process, which may also hold what earlier scenes left to the allocator.
double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double percentile(std::vector<double> costs, double part) {
    std::sort(costs.begin(), costs.end());
    return costs.at(static_cast<std::size_t>(part * static_cast<double>(costs.size() - 1)));
}

/// The rest of the frame passes as it does in the window: the drawing ahead gets it, and the next
/// frame starts on a processor that did other things meanwhile. Frames drawn back to back would
/// find the pictures and the screen still in its caches, and cost half or less of what a player
/// pays.
void restOfFrame(double frameCost) {
    std::this_thread::sleep_for(kDisplayFrame - Millis(frameCost));
}

void measure(benchmark::State& state, const Scene& scene, ScreenSize screen) {
    // The vector drawing is slow, so only now and then a frame is drawn that way too.
    constexpr std::size_t kFramesToAVectorDrawing = 120;
    while (state.KeepRunning()) {
        Player player({.screen = screen, .login = scene.login});
        Image pixels(screen.width, screen.height);
        Painter painter(player.platform().stage, Canvas::over(pixels));
        player.watchFrames([&] {
            painter.paint();
            if (painter.cache().preparing()) {
                restOfFrame(0);
            }
        });
        scene.prepare(player);
        painter.paint();

        std::vector<double> frames;
        std::vector<double> vectors{timed([&] { player.screenshot(); })};
        std::size_t cacheBytes = 0;
        Millis start = workTime();
        player.watchFrames([&] {
            painter.paint();
            frames.push_back((workTime() - start).count());
            cacheBytes = std::max(cacheBytes, painter.cache().bytes());
            if (frames.size() % kFramesToAVectorDrawing == 0) {
                vectors.push_back(timed([&] { player.screenshot(); }));
            }
            restOfFrame(frames.back());
            start = workTime();
        });
        scene.play(player);

        const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
        state.SetIterationTime(total / 1000);
        state.counters = {{"frames", static_cast<double>(frames.size())},
                          {"mean_ms", total / static_cast<double>(frames.size())},
                          {"median_ms", percentile(frames, 0.5)},
                          {"p99_ms", percentile(frames, 0.99)},
                          {"worst_ms", percentile(frames, 1)},
                          {"vectors_ms", percentile(vectors, 0.5)},
                          {"resident_MB", residentMegabytes()},
                          {"cache_MB", static_cast<double>(cacheBytes) / 1e6}};
    }
}

} // namespace

bool addScenes(const std::vector<Scene>& scenes) {
    for (const ScreenSize screen : {ScreenSize{640, 960}, ScreenSize{1080, 1920}}) {
        for (const Scene& scene : scenes) {
            const std::string name = std::to_string(screen.width) + '/' + scene.name;
            benchmark::RegisterBenchmark(name.c_str(), measure, scene, screen)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}

} // namespace dudezaru::bench
