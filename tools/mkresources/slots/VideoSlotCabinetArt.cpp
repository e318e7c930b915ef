// The five multi-line video slot cabinets: the scrolling machines' frame
// and reel backing, Jewelry's velvet, shaker and frame with the shaker's cel
// timing, Blossom's garden, shimmering pond, petals and frame, and every
// machine's symbols with their win cels.

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/slots/VideoSlotArt.h"
#include "games/videoslots/display/MLVSlotLayouts.h"
#include "platform/resources/ResourceType.h"

namespace {

using namespace vslotart;
using namespace theme;

constexpr ResourceType kCelTiming = MakeResourceType('C', 'D', 'S', ' ');

void AddIcons(Pack& pack, FontLibrary& fonts, const MachineLook& look, int first, int last) {
    for (int s = first; s <= last; ++s) AddKitSprite(pack, look.iconBase + s, IconCels(fonts, look, s));
}

// Jewelry's velvet: deep folds with a faint diamond lattice.
Image Velvet(const MachineLook& look) {
    Canvas c(640, 480);
    c.SetVerticalGradient(0, 480, {look.main.Lighter(-0.2), look.dark, Colour{8, 2, 10}});
    cairo_rectangle(c.cr(), 0, 0, 640, 480);
    c.Fill();
    cairo_save(c.cr());
    LatticePath(c.cr(), 640, 480, 40);
    c.SetColour(look.accent.WithAlpha(18));
    c.Stroke(1);
    cairo_restore(c.cr());
    return c.ToImage();
}

// The cushion behind Jewelry's grid; a sparkle runs across it as the shaker plays.
std::vector<Image> Shaker(const MachineLook& look) {
    std::vector<Image> cels;
    const Box& w = look.window;
    for (int cel = 0; cel <= 10; ++cel) {
        Canvas c(640, 480);
        c.RoundedRect(w.x - 4, w.y - 4, w.w + 8, w.h + 8, 8);
        c.SetVerticalGradient(w.y, w.y + w.h, {Colour{60, 14, 70}, Colour{110, 30, 120}, Colour{50, 10, 60}});
        c.Fill();
        for (int k = 0; k < 5; ++k) {
            cairo_move_to(c.cr(), w.x + k * 100 + 50, w.y);
            cairo_line_to(c.cr(), w.x + k * 100 + 50, w.y + w.h);
        }
        c.SetColour(Colour{0, 0, 0, 40});
        c.Stroke(30);
        const double t = cel / 10.0;
        const double sx = w.x + t * w.w;
        lobbypaint::Glow(c, sx, w.y + w.h * (0.3 + 0.4 * t), 90, kGoldLight, cel == 10 ? 0.15 : 0.45);
        for (int k = 0; k < 9; ++k) {
            const double px = w.x + std::fmod(k * 57.0 + cel * 31.0, w.w);
            const double py = w.y + std::fmod(k * 41.0 + cel * 17.0, w.h);
            lobbypaint::Glow(c, px, py, 8, kWhite, 0.7);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Only the result drops. The machine shuffles a provisional grid on the
// shaker's first step away from cel 0 and answers when it is back there; that
// step stays at cel 1, whose grid is still above the window, so the shuffle
// is a sparkle on the empty cushion. Then the answers fall over ten cels and
// rest. (A provisional grid that fell and rested read as a result taken back.)
std::vector<uint8_t> ShakerTiming() {
    std::vector<uint8_t> list;
    const auto step = [&](int cel, int ticks) {
        list.push_back(static_cast<uint8_t>(cel));
        list.push_back(static_cast<uint8_t>(ticks));
    };
    step(0, 12);
    step(1, 16);
    step(0, 4);
    for (int cel = 1; cel <= 10; ++cel) step(cel, cel == 10 ? 24 : 3);
    return list;
}

// Blossom's garden: dusk sky, hills and a round moon window behind the frame.
Image Garden(const MachineLook& look) {
    Canvas c(640, 480);
    c.SetVerticalGradient(0, 480, {Colour{250, 190, 200}, look.main, look.dark});
    cairo_rectangle(c.cr(), 0, 0, 640, 480);
    c.Fill();
    lobbypaint::Glow(c, 520, 60, 160, kWhite, 0.5);
    // Small five-petal flowers scattered over the dusk.
    for (int k = 0; k < 40; ++k) {
        const double x = std::fmod(k * 97.0, 640), y = std::fmod(k * 53.0, 300), r = 4 + k % 4;
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * M_PI / 5 + k;
            EllipsePath(c.cr(), x + r * std::cos(a), y + r * std::sin(a), r * 0.8, r * 0.8);
        }
        c.SetColour(kWhite.WithAlpha(70));
        c.Fill();
    }
    return c.ToImage();
}

// The pond behind Blossom's grid: ripples that drift while the icons change.
std::vector<Image> Pond(const MachineLook& look) {
    std::vector<Image> cels;
    const Box& w = look.window;
    for (int cel = 0; cel < 6; ++cel) {
        Canvas c(640, 480);
        c.RoundedRect(w.x - 4, w.y - 4, w.w + 8, w.h + 8, 10);
        c.SetVerticalGradient(w.y, w.y + w.h, {Colour{40, 90, 110}, Colour{20, 60, 90}, Colour{14, 40, 70}});
        c.Fill();
        for (int k = 0; k < 7; ++k) {
            const double cx = w.x + std::fmod(k * 83.0 + cel * 12.0, w.w), cy = w.y + std::fmod(k * 61.0 + 20, w.h);
            for (int ring = 1; ring <= 3; ++ring) {
                EllipsePath(c.cr(), cx, cy, (ring * 10 + cel * 3) % 40 + 6, ((ring * 10 + cel * 3) % 40 + 6) * 0.4);
                c.SetColour(kWhite.WithAlpha(30 - ring * 6));
                c.Stroke(1.5);
            }
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A drift of petals crossing the screen.
std::vector<Image> Petals() {
    std::vector<Image> cels;
    for (int cel = 0; cel < 4; ++cel) {
        Canvas c(220, 150);
        for (int k = 0; k < 9; ++k) {
            const double x = 20 + std::fmod(k * 47.0 + cel * 9, 180), y = 20 + std::fmod(k * 31.0 + cel * 5, 110);
            const double a = (k * 0.7 + cel * 0.4);
            cairo_save(c.cr());
            cairo_translate(c.cr(), x, y);
            cairo_rotate(c.cr(), a);
            EllipsePath(c.cr(), 0, 0, 9, 4.5);
            c.SetColour(Mix(Colour{255, 182, 210}, kWhite, (k % 3) / 3.0));
            cairo_fill_preserve(c.cr());
            c.SetColour(Colour{220, 110, 150, 160});
            c.Stroke(0.8);
            cairo_restore(c.cr());
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

}  // namespace

void AddVideoSlotCabinetViews(Pack& pack, FontLibrary& fonts) {
    int count = 0;
    const MachineLook* looks = Looks(count);
    for (int m = 0; m < count; ++m) {
        const MachineLook& look = looks[m];
        if (const MLVScrollerLayout* layout = FindMLVScrollerLayout(look.id)) {
            // Loop 0 the frame over the icons, loop 1 the backing under them.
            lobbypaint::AddLoopSprite(pack, layout->frame.view,
                                      {{Cabinet(fonts, look)}, {ReelBacking(look, 5, layout->reelSpacing)}}, true);
            AddIcons(pack, fonts, look, 1, 9);
        }
    }
    const MachineLook& jewelry = LookFor(3234004);
    if (const MLVJewelryLayout* j = FindMLVJewelryLayout(3234004)) {
        lobbypaint::AddPicture(pack, j->backgroundView.view, Velvet(jewelry));
        lobbypaint::AddLoopSprite(pack, j->shaker.view, {Shaker(jewelry)}, true);
        lobbypaint::AddLoopSprite(pack, j->frame.view, {{Cabinet(fonts, jewelry)}}, true);
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kCelTiming, j->shakeTiming, ShakerTiming());
        AddIcons(pack, fonts, jewelry, 2, 10);
    }
    const MachineLook& blossom = LookFor(3234005);
    if (const MLVBlossomLayout* b = FindMLVBlossomLayout(3234005)) {
        lobbypaint::AddPicture(pack, b->backgroundView.view, Garden(blossom));
        lobbypaint::AddLoopSprite(pack, b->overlay.view, {Pond(blossom)}, true);
        lobbypaint::AddLoopSprite(pack, b->frame.view, {{Cabinet(fonts, blossom)}}, true);
        AddKitSprite(pack, b->petalView, Petals());
        AddIcons(pack, fonts, blossom, 2, 10);
    }
}
