// Speed of checking and indexing TEX data (a deck-sized sprite of 52 cels)
// against a memcpy of the same bytes in the same run.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_platform_ratio.h"
#include "platform/base/OSRandom.h"
#include "platform/pixels/Tex.h"
#include "platform/pixels/TexBuilder.h"

namespace {

// Times TextureUnFlatten on a generated 52-card sprite and a plain copy of the same bytes. Deck()
// builds the data on its first call and returns the same vector afterwards; both benchmarks fetch
// it before their loops, so building is never timed.
const std::vector<uint8_t>& Deck() {
    static const std::vector<uint8_t> data = [] {
        OSRandom rng(52);
        const int w = 71, h = 96;
        TEX tex;
        std::vector<std::vector<RGBA>> cards;
        for (int card = 0; card < 52; ++card) {
            std::vector<RGBA> image(w * h, RGBA{255, 255, 255, 255});
            for (int i = 0; i < 300; ++i) {
                // The offsets keep the print at least 5 pixels from the left and top edges, clear
                // of the rows made half transparent below.
                const int x = 5 + rng.GetRandom(60u), y = 5 + rng.GetRandom(85u);
                // Each card has at most four print colours, so the deck needs at most 52 * 4 plus
                // white at two alphas, 210 in all, which fits a palette of 256.
                image[y * w + x] = RGBA{uint8_t(card * 4), uint8_t(rng.GetRandom(4u) * 60), 30, 255};
            }
            for (int x = 0; x < w; ++x) image[x].alpha = image[(h - 1) * w + x].alpha = 128;
            tex.AddPaletteImage(image.data(), w, h);
            cards.push_back(std::move(image));
        }
        // The cels share one palette, so it is set only after every image has been added, and the
        // images are kept for this second pass.
        tex.SetPaletteFromStored();
        for (auto& image : cards) tex.AddCel(image.data(), w, h, 4, false);
        return tex.Write();
    }();
    return data;
}

void Index(benchmark::State& state) {
    const std::vector<uint8_t>& data = Deck();
    std::vector<LOOP> loops;
    const uint8_t* palette;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextureUnFlatten(data.data(), data.size(), &loops, &palette));
        benchmark::ClobberMemory();
    }
    // Widened to 64 bits before multiplying, so long runs do not overflow.
    state.SetBytesProcessed(int64_t(data.size()) * state.iterations());
}

void Memcpy(benchmark::State& state) {
    const std::vector<uint8_t>& data = Deck();
    std::vector<uint8_t> dst(data.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), data.data(), data.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(data.size()) * state.iterations());
}

}  // namespace

BENCHMARK(Memcpy)->Name("Baseline/memcpy_deck");
BENCHMARK(Index)->Name("Tex/index_deck_52_cels");

// Rules match the names given by Name(), not the function names.
int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"Tex/", "Baseline/memcpy_deck", 0}});
}
