// One save's picture work: the thumbnail taken from a 640 x 480 frame and
// the whole saved game encoded, against a memcpy of the frame's bytes.
// The fsync'd write is timed too, for information only (disks differ).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_platform_ratio.h"
#include "platform/base/AtomicFile.h"
#include "platform/pixels/FrameBuffer.h"
#include "shell/saves/SavedGameFile.h"
#include "shell/saves/ThumbnailFeature.h"

namespace {

constexpr int kW = 640, kH = 480;

// The pixels are filled on the first call only, and each benchmark calls this before its timed
// loop, so the fill is never measured. The channels wrap at 256: pixel (300, 5) gets 255, 44, 5
// and 41, since 300 ^ 5 is 297.
FrameBuffer& Frame() {
    static FrameBuffer frame(kW, kH, 4, true);
    static bool filled = false;
    if (!filled) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) *frame.PixelAt(x, y) = TEX_PIXEL{255, uint8_t(x), uint8_t(y), uint8_t(x ^ y)};
        filled = true;
    }
    return frame;
}

SavedGame Game(const std::vector<uint8_t>& snapshot) {
    SavedGame game;
    game.header.snapshot = snapshot;
    // strcpy checks no length, so the name field must hold these 12 characters and the terminating
    // zero.
    std::strcpy(game.header.name, "Friday Night");
    game.seats.resize(8);
    game.hostBlock.assign(16, 1);
    game.roomData.assign(64, 2);
    return game;
}

void BM_FrameMemcpy(benchmark::State& state) {
    std::vector<uint8_t> out(static_cast<size_t>(kW) * kH * 4);
    FrameBuffer& frame = Frame();
    for (auto _ : state) {
        // One copy from row 0 covers the whole frame, 640 * 480 * 4 = 1,228,800 bytes, which
        // relies on the rows lying back to back in memory.
        std::memcpy(out.data(), frame.GetRow(0), out.size());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FrameMemcpy);

void BM_ThumbnailAndEncoding(benchmark::State& state) {
    FrameBuffer& frame = Frame();
    for (auto _ : state) {
        // The snapshot, the building of the game and the encoding are all repeated inside the
        // loop, so their allocations count too.
        std::vector<uint8_t> bytes = EncodeSavedGame(Game(TakeSnapshotPixels(frame)));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ThumbnailAndEncoding);

void BM_FsyncedWrite(benchmark::State& state) {
    // Encoded once before the loop, so that only the write is timed.
    const std::vector<uint8_t> bytes = EncodeSavedGame(Game(TakeSnapshotPixels(Frame())));
    const std::string path = "/tmp/bench_savethumbnail.sav";
    for (auto _ : state) benchmark::DoNotOptimize(WriteFileAtomically(path, bytes.data(), bytes.size()));
    std::remove(path.c_str());
}
BENCHMARK(BM_FsyncedWrite)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"BM_ThumbnailAndEncoding", "BM_FrameMemcpy", 2.0}, {"BM_FsyncedWrite", "BM_FrameMemcpy", 0}});
}
