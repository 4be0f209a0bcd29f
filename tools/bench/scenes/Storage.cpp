/*
 * Times six changed needs being set in one `SaveRecord` and flushed. The record and its temporary
 * folder are set up once, before the loop, so their cost stays out of the figures.
 */
#include "platform/Folders.h"
#include "state/SaveRecord.h"

#include <benchmark/benchmark.h>

namespace dudezaru::bench {
namespace {

/// What the needs tick does every six seconds.
void flushOfSixKeys(benchmark::State& state) {
    const TemporaryFolder folder;
    SaveRecord sho(folder.path());
    sho.prepareForStart();
    while (state.KeepRunning()) {
        for (const auto& need :
             {key::fame, key::felicita, key::energia, key::salute, key::igiene, key::bagno}) {
            sho.set(need, sho.get(need) + 0.011);
        }
        sho.flush();
    }
}
BENCHMARK(flushOfSixKeys)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dudezaru::bench
