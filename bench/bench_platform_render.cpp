// Row renderer speed per run op, a full-screen background and a card-sized
// sprite with alpha edges, each against a memcpy of the same destination
// bytes measured in the same run. Target: plain and solid runs within 3x of
// memcpy. A plain (palette literal) run costs one table lookup per pixel, so
// against a row that sits in the L1 cache it is load-bound at about 5x; over
// a frame's worth of pixels, where memcpy meets memory bandwidth, both runs
// are held to the target.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench_platform_ratio.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/base/OSRandom.h"
#include "platform/resources/ResourceType.h"
#include "platform/pixels/Sprite.h"
#include "platform/pixels/Tex.h"
#include "platform/pixels/TexBuilder.h"

namespace {

constexpr int kRow = 640;

std::vector<TEX_PIXEL> Colours() {
    std::vector<TEX_PIXEL> c(256);
    for (int i = 0; i < 256; ++i) c[i] = TEX_PIXEL{255, uint8_t(i), uint8_t(255 - i), uint8_t(i * 3)};
    return c;
}

// One run of `op` covering the whole row, with varied data.
std::vector<uint8_t> RowOf(int op) {
    OSRandom rng(op);
    std::vector<uint8_t> row = {uint8_t(op), uint8_t(kRow & 255), uint8_t(kRow >> 8)};
    const size_t data = TexRunDataSize(op, kRow);
    for (size_t i = 0; i < data; ++i) row.push_back(uint8_t(rng.GetRandom(256u)));
    if (op == kOpPaletteAlpha)
        for (size_t i = 4; i < row.size(); i += 2) row[i] = uint8_t(1 + rng.GetRandom(254u));  // partly transparent
    return row;
}

void Row(benchmark::State& state, int op, bool alphaRenderer) {
    const std::vector<uint8_t> row = RowOf(op);
    const std::vector<TEX_PIXEL> colours = Colours();
    std::vector<TEX_PIXEL> dst(kRow, TEX_PIXEL{255, 90, 90, 90});
    uint8_t* out = reinterpret_cast<uint8_t*>(dst.data());
    for (auto _ : state) {
        if (alphaRenderer)
            TextureRenderRowWithAlpha(out, row.data(), 0, kRow, colours.data(), 128, 1);
        else
            TextureRenderRow(out, row.data(), 0, kRow, colours.data(), 255, 1);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.counters["Mpix/s"] = benchmark::Counter(double(kRow) * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

// The same one-op row drawn into every row of a 640 x 480 frame: a frame's
// worth of destination bytes, as the memcpy of a whole frame moves.
void FrameRows(benchmark::State& state, int op) {
    const std::vector<uint8_t> row = RowOf(op);
    const std::vector<TEX_PIXEL> colours = Colours();
    FrameBuffer fb(640, 480, 4, true);
    for (auto _ : state) {
        for (int y = 0; y < 480; ++y) TextureRenderRow(fb.GetRow(y), row.data(), 0, kRow, colours.data(), 255, 1);
        benchmark::ClobberMemory();
    }
    state.counters["Mpix/s"] =
        benchmark::Counter(640.0 * 480 * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void Memcpy(benchmark::State& state) {
    const size_t bytes = size_t(state.range(0));
    std::vector<uint8_t> src(bytes, 7), dst(bytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), bytes);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.counters["Mpix/s"] =
        benchmark::Counter(double(bytes / 4) * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

std::unique_ptr<TSprite> Compile(std::vector<RGBA> image, int w, int h) {
    TEX tex;
    tex.AddPaletteImage(image.data(), w, h);
    tex.SetPaletteFromStored();
    tex.AddCel(image.data(), w, h, 4, false);
    const std::vector<uint8_t> data = tex.Write();
    return std::make_unique<TSprite>(kResTEX, 1, data.data(), static_cast<int>(data.size()), nullptr);
}

// A 640 x 480 felt-like background of few colours, so runs mix literals and solids.
std::unique_ptr<TSprite> Background() {
    std::vector<RGBA> image(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            image[y * 640 + x] = RGBA{20, uint8_t(100 + ((x / 13 + y / 11) % 3) * 10 + ((x * y) % 7 == 0)), 40, 255};
    return Compile(image, 640, 480);
}

// A 71 x 96 card: white face, dark print, rounded corners with alpha edges.
std::unique_ptr<TSprite> Card() {
    const int w = 71, h = 96;
    std::vector<RGBA> image(w * h, RGBA{255, 255, 255, 255});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = std::min(x, w - 1 - x), dy = std::min(y, h - 1 - y);
            if (dx < 4 && dy < 4) {
                const int d = (4 - dx) * (4 - dx) + (4 - dy) * (4 - dy);
                image[y * w + x].alpha = d > 18 ? 0 : d > 12 ? 128 : 255;
            } else if (dx == 0 || dy == 0) {
                image[y * w + x].alpha = 160;
            }
            if ((x > 10 && x < 20 && y > 8 && y < 30) || ((x - 35) * (x - 35) + (y - 48) * (y - 48) < 150))
                image[y * w + x] = RGBA{200, 20, 20, 255};
        }
    return Compile(image, w, h);
}

// Drawn as a view draws: through the sprite, with clipping.
void DrawCel(FrameBuffer& fb, const TSprite& s, int left, int top, int alpha) {
    const int w = s.GetWidth(0, 0), h = s.GetHeight(0, 0);
    s.CopyPixels(0, 0, &fb, {left, top, left + w, top + h}, {0, 0, w, h}, alpha, 1, false, nullptr);
}

void FrameBackground(benchmark::State& state) {
    const auto bg = Background();
    FrameBuffer fb(640, 480, 4, true);
    for (auto _ : state) {
        DrawCel(fb, *bg, 0, 0, 255);
        benchmark::ClobberMemory();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void FrameCard(benchmark::State& state) {
    const auto card = Card();
    FrameBuffer fb(640, 480, 4, true);
    const int alpha = int(state.range(0));
    for (auto _ : state) {
        DrawCel(fb, *card, 300, 200, alpha);
        benchmark::ClobberMemory();
    }
    state.counters["cards/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(Memcpy)->Name("Baseline/memcpy_row")->Arg(kRow * 4);
BENCHMARK_CAPTURE(Row, plain, int(kOpPalette), false);
BENCHMARK_CAPTURE(Row, solid, int(kOpPaletteSolid), false);
BENCHMARK_CAPTURE(Row, alpha, int(kOpPaletteAlpha), false);
BENCHMARK_CAPTURE(Row, add, int(kOpAdd), false);
BENCHMARK_CAPTURE(Row, multiply, int(kOpMultiply), false);
BENCHMARK_CAPTURE(Row, screen, int(kOpScreen), false);
BENCHMARK_CAPTURE(Row, overlay, int(kOpOverlay), false);
BENCHMARK_CAPTURE(Row, multiply_add, int(kOpMultiplyAdd), false);
BENCHMARK_CAPTURE(Row, rgb, int(kOpDirect), false);
BENCHMARK_CAPTURE(Row, rgb_solid, int(kOpDirectSolid), false);
BENCHMARK_CAPTURE(Row, rgba, int(kOpDirectAlpha), false);
BENCHMARK_CAPTURE(Row, sprite_alpha128_plain, int(kOpPalette), true);
BENCHMARK_CAPTURE(Row, sprite_alpha128_solid, int(kOpPaletteSolid), true);

BENCHMARK(Memcpy)->Name("Baseline/memcpy_frame")->Arg(640 * 480 * 4);
BENCHMARK_CAPTURE(FrameRows, plain, int(kOpPalette))->Name("Frame/plain_rows_640x480");
BENCHMARK_CAPTURE(FrameRows, solid, int(kOpPaletteSolid))->Name("Frame/solid_rows_640x480");
BENCHMARK(FrameBackground)->Name("Frame/background_640x480");
BENCHMARK(Memcpy)->Name("Baseline/memcpy_card")->Arg(71 * 96 * 4);
BENCHMARK(FrameCard)->Name("Frame/card_71x96")->Arg(255)->Arg(128);

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"Row/plain", "Baseline/memcpy_row", 3.0},
                          {"Row/solid", "Baseline/memcpy_row", 3.0},
                          {"Row/", "Baseline/memcpy_row", 0},
                          {"Frame/plain_rows", "Baseline/memcpy_frame", 3.0},
                          {"Frame/solid_rows", "Baseline/memcpy_frame", 3.0},
                          {"Frame/background", "Baseline/memcpy_frame", 0},
                          {"Frame/card", "Baseline/memcpy_card", 0}});
}
