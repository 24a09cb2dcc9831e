// The mixer's cost per frame of a 60 Hz game (800 stereo frames at 48 kHz) with a race's music and a burst of
// effects on top, and the heap allocations it makes in steady state (the mix allocates nothing).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocCounter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "presentation/MusicTracks.h"

namespace {

constexpr int kRate = 48000;
constexpr int kFramesPerGameFrame = kRate / 60;

void BM_MixOneGameFrame(benchmark::State& state) {
    engine::Mixer mixer(kRate);
    mixer.PlayMusic(GenoSprint::MusicSong(static_cast<GenoSprint::MusicTrack>(state.range(0))));
    auto clip = std::make_shared<engine::AudioClip>("hit", std::vector<float>(22050, 0.1f), 1, 22050);
    std::vector<float> out(std::size_t{2} * kFramesPerGameFrame);
    for (int i = 0; i < 120; ++i) mixer.Render(out.data(), kFramesPerGameFrame);  // past the fade-in
    std::uint32_t voice = 0;
    std::int64_t frames = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        if (frames % 20 == 0) {  // an effect every third of a second
            engine::AudioPlay play;
            play.voice = ++voice;
            play.clip = clip;
            play.volume = 0.5f;
            mixer.Play(play);
        }
        mixer.Render(out.data(), kFramesPerGameFrame);
        benchmark::DoNotOptimize(out.data());
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                         static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.SetLabel(GenoSprint::ToString(static_cast<GenoSprint::MusicTrack>(state.range(0))));
}
BENCHMARK(BM_MixOneGameFrame)->DenseRange(0, GenoSprint::kMusicTrackCount - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
