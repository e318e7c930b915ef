// Sound decoding against the frame budget: decoding one second of an effect
// (done whole before it starts) and one 256 KB stream fill (done inside a
// pass when a buffer runs dry), each beside a 1/60 s frame measured in the
// same run. The "frames" counter is the time of one operation in frames.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../tests/platform/test_ogg_fixture.h"
#include "platform/base/Clock.h"
#include "platform/sound/OggStream.h"
#include "platform/sound/SoundDecode.h"

namespace {

const std::vector<unsigned char>& EffectSecond() {
    static const auto bytes = oggfixture::SineSeconds(44100, 2, 1.0);
    return bytes;
}

// Times the loop body and reports one operation's time as a fraction of a frame.
class FrameMeter {
public:
    void Start() { start_ = TheClock().Microseconds(); }
    void Stop() { total_ += TheClock().Microseconds() - start_; }
    void Report(benchmark::State& state) const {
        if (state.iterations() > 0)
            state.counters["frames"] = double(total_) / 1e6 / double(state.iterations()) * 60.0;
    }

private:
    uint64_t start_ = 0;
    uint64_t total_ = 0;
};

void BM_FrameBudget(benchmark::State& state) {
    FrameMeter meter;
    for (auto _ : state) {
        meter.Start();
        TheClock().SleepMicroseconds(16667);
        meter.Stop();
    }
    meter.Report(state);
}
BENCHMARK(BM_FrameBudget)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DecodeEffectSecond(benchmark::State& state) {
    const auto& bytes = EffectSecond();
    DecodedSound sound;
    FrameMeter meter;
    for (auto _ : state) {
        meter.Start();
        DecodeOggFromMemory(bytes.data(), bytes.size(), EffectDecodeArea(), kEffectDecodeAreaSize, sound);
        meter.Stop();
        benchmark::DoNotOptimize(sound.bytes);
    }
    if (sound.bytes != 176400) state.SkipWithError("the second did not decode whole");
    meter.Report(state);
}
BENCHMARK(BM_DecodeEffectSecond)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StreamFill(benchmark::State& state) {
    char path[] = "/tmp/bench_song_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    close(fd);
    oggfixture::WriteFile(path, oggfixture::SineSeconds(44100, 2, 4.0));
    ogg_stream stream(0, 0, 0);  // decoding only: no OpenAL source
    char error[ogg_stream::kErrorTextSize];
    if (stream.open(path, error) != 0) {
        state.SkipWithError(error);
        std::remove(path);
        return;
    }
    stream.setLooping(true);
    std::vector<char> area(ogg_stream::kDecodeAreaSize);
    int filled = 0;
    FrameMeter meter;
    for (auto _ : state) {
        meter.Start();
        stream.fill(area.data(), ogg_stream::kDecodeAreaSize, filled);
        meter.Stop();
        benchmark::DoNotOptimize(filled);
    }
    if (filled != ogg_stream::kDecodeAreaSize) state.SkipWithError("a fill came short");
    meter.Report(state);
    stream.release();
    std::remove(path);
}
BENCHMARK(BM_StreamFill)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
