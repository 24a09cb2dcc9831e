// What `savefile dump` spends turning a record into JSON, against the number of distinct keys in one of its
// dictionaries (a hostile save can carry tens of thousands). Expected to grow linearly.
#include <benchmark/benchmark.h>

#include <string>

#include "core/save/DataJson.h"

namespace {

void BM_DumpDictionaryKeys(benchmark::State& state) {
    StandardAssets::Data data;
    data.skins.emplace();
    for (int i = 0; i < state.range(0); ++i) data.skins->push_back({"skin" + std::to_string(i), i % 2 == 0});
    for (auto _ : state) benchmark::DoNotOptimize(StandardAssets::DataToJson(data).dump());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DumpDictionaryKeys)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
