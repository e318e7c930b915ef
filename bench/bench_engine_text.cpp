// Text costs against baselines measured in the same run:
// - building a TrueType glyph sprite (a cache miss: FreeType face, two
//   passes over 256 glyphs, TEX encoding) against FreeType rendering the
//   same 256 glyphs once with no sprite made;
// - laying out and drawing a 20-line text box in a TrueType font against a
//   memcpy of the box's bytes.
// A cache miss should stay within a frame (16 ms).

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_platform_ratio.h"
#include "engine/text/zebFont.h"
#include "engine/core/zebPlane.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/app/HeadlessWindow.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceServices.h"
#include "platform/pixels/Sprite.h"

namespace {

// Measures what text costs: making a glyph sprite, finding one already made, and drawing a full
// text box. App() builds one application on first use and keeps it for the rest of the run; the
// benchmarks that use fonts or planes call it first, because it starts the resource services and
// adds the font resources they load from. The FreeType and memcpy baselines need no application.
// main pairs the names, so that each time is printed as a multiple of its baseline.
class BenchApplication : public VApplication {
public:
    BenchApplication() {
        pApp = this;
        StartResourceServices(this);
        RegisterSpriteResources();
    }
    ~BenchApplication() override {
        Stop();
        pApp = nullptr;
    }
    VWindow* NewWindow() override { return new HeadlessWindow; }
    VPrintJob* NewPrintJob() override { return nullptr; }
    VIniFile* NewIniFile(const char*, const char*) override { return nullptr; }
    int NumJoysticks() override { return 0; }
};

// Reads the whole file into memory. If it cannot be opened, the stream iterator is at its end at
// once and the result is an empty vector, which callers can test for.
std::vector<uint8_t> DejaVuSans() {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The application with DejaVu Sans as every "TTF " resource.
BenchApplication& App() {
    // The object is made on the first call and held by a static pointer that is never deleted, so
    // no destructor runs for it at exit.
    static BenchApplication* app = [] {
        auto* a = new BenchApplication;
        const std::vector<uint8_t> font = DejaVuSans();
        ResourceManager* manager = DefaultResourceManager();
        for (int number : {2100080, 2100081, 2100090, 2100092})
            manager->AddResource(new Resource(MakeResourceType('T', 'T', 'F', ' '), number, font.data(),
                                              static_cast<int>(font.size()), manager));
        return a;
    }();
    return *app;
}

void BM_FreeTypeGlyphsOnly(benchmark::State& state) {
    const std::vector<uint8_t> font = DejaVuSans();
    if (font.empty()) return state.SkipWithError("DejaVu Sans is not installed");
    FT_Library library;
    FT_Init_FreeType(&library);
    FT_Face face;
    // FreeType does not copy the bytes, so the vector must outlive the face.
    FT_New_Memory_Face(library, font.data(), static_cast<FT_Long>(font.size()), 0, &face);
    // Sizes are in 64ths of a point: 17 * 64 = 1088 is 17 points. A zero height takes the width's
    // value, and zero resolutions mean 72 dpi, so a point is one pixel.
    FT_Set_Char_Size(face, 17 * 64, 0, 0, 0);
    for (auto _ : state) {
        long sum = 0;
        for (int code = 0; code < 256; ++code) {
            FT_Load_Char(face, ConvertAnsiToUnicode(static_cast<unsigned char>(code)), FT_LOAD_RENDER);
            sum += face->glyph->bitmap.width;
        }
        benchmark::DoNotOptimize(sum);
    }
    // The face goes first, because closing the library also destroys its faces and would leave
    // this handle dangling.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_FreeTypeGlyphsOnly)->Unit(benchmark::kMillisecond);

// Font 81 (17 point) in a new colour each time: every load misses the cache.
void BM_GlyphSpriteCacheMiss(benchmark::State& state) {
    App();
    ResourceManager* manager = DefaultResourceManager();
    int shade = 0;
    for (auto _ : state) {
        zebFont font;
        // The first two components step through 64 values each, 0 to 252, so 4096 colours pass
        // before one repeats. Shade 65 gives 4, 4, 7.
        font.SetFont(81, -1, RGB{static_cast<uint8_t>(4 * (shade % 64)), static_cast<uint8_t>(4 * (shade / 64 % 64)), 7});
        ++shade;
        TSprite* sprite = font.GetSprite();
        benchmark::DoNotOptimize(sprite);
        // Letting go of the sprite and purging it are kept out of the measured time.
        state.PauseTiming();
        font.SetFont(kDefaultFont, -1, defaultFTColor);  // lets go of the sprite
        // The purge comes after the font has moved to another one, so the font no longer uses the
        // sprite. A sprite of another type stays with the manager.
        if (sprite && sprite->GetType() == kResFNTS) manager->PurgeResource(sprite);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GlyphSpriteCacheMiss)->Unit(benchmark::kMillisecond);

// A cache hit for comparison: the face is still opened for each text.
void BM_GlyphSpriteCacheHit(benchmark::State& state) {
    App();
    // Asks for the same font and colour before timing starts and lives until the loop is over.
    zebFont warm;
    warm.SetFont(81, -1, defaultFTColor);
    for (auto _ : state) {
        zebFont font;
        font.SetFont(81, -1, defaultFTColor);
        benchmark::DoNotOptimize(font.GetSprite());
    }
}
BENCHMARK(BM_GlyphSpriteCacheHit)->Unit(benchmark::kMillisecond);

constexpr int kBoxWidth = 400;
// Twenty lines of 14 pixels make 280 rows, so the baseline copies 400 * 280 * 4 = 448000 bytes.
constexpr int kBoxHeight = 20 * 14;

std::vector<char> TwentyLines() {
    static const char kLine[] = "The dealer stands on all seventeens; blackjack pays three to two.";
    std::vector<char> text;
    for (int line = 0; line < 20; ++line) {
        // The literal's own terminator is left out; with it the text would end after the first
        // line. Line breaks join the lines, and only the last gets the zero.
        text.insert(text.end(), kLine, kLine + sizeof kLine - 1);
        text.push_back(line < 19 ? '\n' : '\0');
    }
    return text;
}

void BM_MemcpyTextBox(benchmark::State& state) {
    std::vector<uint8_t> from(static_cast<size_t>(kBoxWidth) * kBoxHeight * 4, 7);
    std::vector<uint8_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyTextBox);

void BM_LayOutAndDrawTextBox(benchmark::State& state) {
    App();
    auto* plane = new zebPlane(false, nullptr, 640, 480);
    zebText* text = plane->AddText(nullptr, 1, TwentyLines().data(), 92, kBoxWidth, kBoxHeight, 100, 100, 10, 5, -1);
    // Right and bottom name the last pixel inside the box, here 499 and 379.
    sRECT area{100, 100, 100 + kBoxWidth - 1, 100 + kBoxHeight - 1};
    // With fewer lines the box would be partly empty and the ratio to a copy of the whole box
    // would mislead.
    if (text->CountLines() < 20) return state.SkipWithError("the text does not make 20 lines");
    for (auto _ : state) {
        text->Render(area);
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = text->CountLines();
    delete plane;
}
BENCHMARK(BM_LayOutAndDrawTextBox);

}  // namespace

// A limit of 0 prints the ratio with no target. A baseline that was skipped with an error has no
// stored time, so the rows that depend on it are left out.
int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"BM_GlyphSpriteCacheMiss", "BM_FreeTypeGlyphsOnly", 0},
                          {"BM_GlyphSpriteCacheHit", "BM_FreeTypeGlyphsOnly", 0},
                          {"BM_LayOutAndDrawTextBox", "BM_MemcpyTextBox", 0}});
}
