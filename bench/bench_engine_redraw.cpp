// One pass of the main loop repainting a typical scene: a full-screen
// background, a dialog plane with a translucent shadow over part of it, and
// ten card-sized props that each move a pixel (twenty card-sized dirty
// rectangles before merging). Reported beside a memcpy of a whole 640 x 480
// frame in the same run. The clock is a fake one, so the frame limiter
// never sleeps for real.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_platform_ratio.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "platform/app/Application.h"
#include "platform/base/Clock.h"
#include "platform/app/HeadlessWindow.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceServices.h"
#include "platform/pixels/Sprite.h"
#include "platform/base/SysInfo.h"
#include "platform/pixels/TexBuilder.h"
#include "platform/base/Timer.h"

namespace {

// Gives the engine a headless window, no joysticks, and null for print jobs and ini files, so a
// pass touches no real screen or device.
class BenchApplication : public VApplication {
public:
    VWindow* NewWindow() override { return new HeadlessWindow; }
    VPrintJob* NewPrintJob() override { return nullptr; }
    VIniFile* NewIniFile(const char*, const char*) override { return nullptr; }
    int NumJoysticks() override { return 0; }
};

// Opens RunPass to the benchmark.
class BenchShell : public zebShell {
public:
    BenchShell() : zebShell(640, 480) {}
    void Pass() { RunPass(); }
};

// Draws a picture in memory and registers it as view `number`. The panel fills all but the last
// `shadow` columns and rows, and the shadow is the same shape moved right and down by `shadow`.
// For the 260 by 180 dialog with shadow 10, the panel is 250 by 170, the strips beyond it are
// black at alpha 96, and the top right and bottom left corners stay transparent. With shadow 0 the
// panel is the whole picture.
void AddSprite(int number, int width, int height, int shadow, RGBA colour) {
    std::vector<RGBA> pixels(static_cast<size_t>(width) * height, RGBA{0, 0, 0, 0});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool panel = x < width - shadow && y < height - shadow;
            // Flipping the 16 bit in alternate 8-pixel bands, red by column and blue by row, keeps
            // the panel from being one flat colour: red 210 becomes 194 in columns 8 to 15.
            if (panel)
                pixels[y * width + x] = RGBA{static_cast<uint8_t>(colour.red ^ (x & 8 ? 16 : 0)), colour.green,
                                             static_cast<uint8_t>(colour.blue ^ (y & 8 ? 16 : 0)), 255};
            else if (x >= shadow && y >= shadow)
                pixels[y * width + x] = RGBA{0, 0, 0, 96};
        }
    TEX tex;
    tex.AddPaletteImage(pixels.data(), width, height);
    tex.SetPaletteFromStored();
    tex.AddCel(pixels.data(), width, height, 4, false);
    std::vector<uint8_t> data = tex.Write();
    ResourceManager* manager = DefaultResourceManager();
    manager->AddResource(new TSprite(kResTEX, number, data.data(), static_cast<int>(data.size()), manager));
}

void BM_MainLoopPass(benchmark::State& state) {
    FakeClock clock(0);
    ScopedClock scoped(&clock);
    InitSysInfo();
    BenchApplication app;
    // The library may call this function several times while it settles on an iteration count, so
    // everything set up here has to be undone before it returns.
    pApp = &app;
    app.timer = new Timer;
    StartResourceServices(&app);
    RegisterSpriteResources();
    // These numbers are the views that the room, the dialog and the cards ask for below.
    AddSprite(1, 640, 480, 0, RGBA{0, 100, 40, 255});
    AddSprite(2, 260, 180, 10, RGBA{210, 205, 190, 255});
    AddSprite(3, 72, 96, 0, RGBA{240, 240, 240, 255});
    {
        // The block destroys the shell while the resource services, timer and application still
        // exist.
        BenchShell shell;
        shell.Init();
        auto* room = new zebRoom;
        room->SetBackgroundView(1);
        room->Init();
        auto* dialog = new zebPlane(false, shell.pMainPlane, 10, 10);
        dialog->SetBackgroundView(2, 0);
        dialog->Posn(190, 150);
        dialog->Show();
        std::vector<zebView*> cards;
        // Cards are 72 wide but 60 apart, so neighbours overlap, and some lie across the dialog.
        for (int i = 0; i < 10; ++i)
            cards.push_back(shell.pMainPlane->AddViewAsProp(nullptr, i, 3, 20 + 60 * i, 100 + 25 * i, 10 + i, nullptr,
                                                            nullptr, 0, 255, false));
        // Keeps the first paint of the whole scene out of the timed loop.
        shell.Pass();
        int step = 1;
        for (auto _ : state) {
            for (zebView* card : cards) card->Posn(card->GetX() + step, card->GetY());
            // Cards step right, then back (x 20, 21, 20), so they never drift however many
            // iterations run.
            step = -step;
            shell.Pass();
        }
        delete room;
    }
    StopResourceServices(&app);
    delete app.timer;
    app.timer = nullptr;
    // The application is a local, so the global pointer must not outlive it.
    pApp = nullptr;
}
BENCHMARK(BM_MainLoopPass)->Unit(benchmark::kMicrosecond);

void BM_FullFrameMemcpy(benchmark::State& state) {
    std::vector<uint32_t> from(640 * 480, 0x11223344u), to(640 * 480);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        // Together with the clobber below, this stops the compiler from dropping a copy whose
        // result is never read.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullFrameMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace

// The strings must match the names of the registered functions.
int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_MainLoopPass", "BM_FullFrameMemcpy", 0}}); }
