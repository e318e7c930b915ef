// The race meeting: an evening card on green leather with the field's
// silks and odds; the start from the gate on the back of the course, the
// far side seen across the infield lake, the home stretch before the
// grandstand with the finish post; a sepia photo-finish print; and the
// winner's circle with rosettes over the results board.
//
// Every horse cel is one gallop step further along its lane: the stride is
// drawn anew at each step's place, so a view's cels differ only by where
// the horse stands and which moment of its stride it shows.

#include "mkresources/lounges/HorseRacingArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/lounges/HorseRacingPaint.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/Pack.h"
#include "mkresources/core/Preview.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/core/ArtNoise.h"
#include "engine/text/zebFontTable.h"
#include "platform/pixels/Tex.h"
#include "platform/pixels/TexBuilder.h"


namespace {

using namespace theme;
using horsepaint::Runner;
using horsepaint::RunnerOf;
using HorseLaneLook = horseart::Lane;
// One lane per view, indexed 0 to 3: the three track scenes in race order, then the photo print.
// HorseArtStep reads the scale and the running direction from it.
constexpr const horseart::Lane* kHorseLanes = horseart::kLanes;

constexpr double kHorseArtPi = 3.14159265358979323846;
constexpr Colour kTurf{58, 128, 52};
constexpr Colour kTurfDark{30, 84, 34};
constexpr Colour kDirt{168, 118, 76};
constexpr Colour kDirtDark{120, 80, 50};
constexpr Colour kRail{246, 246, 240};
constexpr Colour kLeather{18, 64, 40};
constexpr Colour kLeatherDark{8, 32, 20};

// A cel drawn on a canvas whose top-left corner sits at (x, y) of the
// screen, relative to the place its view is put.
struct HorseArtCel {
    // HorseArtEncode moves the image out of the cel and reads x and y afterwards, so the two
    // offsets have to stay valid once the pixels are gone.
    Image image;
    int x = 0, y = 0;
};

// One sprite of placed cels with one palette, each cel trimmed to what it
// shows and offset to where it belongs.
std::vector<uint8_t> HorseArtEncode(std::vector<HorseArtCel> cels) {
    // The images go into a list of their own because one palette has to be worked out over the
    // whole sprite. images[i] keeps the index of cels[i], whose x and y are still needed when the
    // cel is added below.
    std::vector<Image> images;
    for (HorseArtCel& cel : cels) {
        // Clear pixels are reset to one value, so whatever colour drawing left under a zero alpha
        // can't make two of them differ.
        for (RGBA& p : cel.image.pixels)
            if (p.alpha == 0) p = RGBA{};
        images.push_back(std::move(cel.image));
    }
    // From here on the pixels are expected to carry palette colours exactly, since the merge below
    // finds the dropped colour by comparing red, green and blue for equality.
    std::vector<RGB> palette = lobbypaint::ReduceColours(images);
    // The colour count is handed to the builder as an unsigned char, in which 256 would wrap to 0.
    // A palette of 256 therefore gives up its last entry, and the pixels that used it move to the
    // nearest colour left.
    if (palette.size() > 255) {
        const RGB gone = palette.back();
        palette.pop_back();
        size_t best = 0;
        // Minus one means that no candidate has been measured yet, so the first entry is taken
        // whatever its distance. Later entries must be strictly nearer, so a tie keeps the lower
        // index.
        long bestDistance = -1;
        for (size_t i = 0; i < palette.size(); ++i) {
            const long dr = long(gone.red) - palette[i].red, dg = long(gone.green) - palette[i].green,
                       db = long(gone.blue) - palette[i].blue;
            // Squared distance weighted by channel: a difference of 10 costs 400 in green, 300 in
            // red and 200 in blue. A match that is off in blue is thus preferred to one equally
            // off in green.
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
        }
        // Just the colour is replaced. The pixel keeps its own alpha, so soft edges survive the
        // merge.
        for (Image& image : images)
            for (RGBA& p : image.pixels)
                if (p.alpha != 0 && p.red == gone.red && p.green == gone.green && p.blue == gone.blue)
                    p = RGBA{palette[best].red, palette[best].green, palette[best].blue, p.alpha};
    }
    TEX tex;
    tex.SetPalette(palette.data(), static_cast<unsigned char>(palette.size()));
    for (size_t i = 0; i < images.size(); ++i) {
        Image& image = images[i];
        BreakMarkerRows(image);
        bool empty = true;
        for (const RGBA& p : image.pixels) empty = empty && p.alpha == 0;
        // A cel that shows nothing keeps one clear pixel, so it stays a cel.
        if (empty) image.At(0, 0) = RGBA{0, 0, 0, 1};
        // A refused cel ends the run with an exception. Cels are picked by index, so leaving one
        // out would make each later number show the wrong step.
        if (!tex.AddCel(image.pixels.data(), image.width, image.height, 4, true))
            throw std::runtime_error("the TEX builder refused a horse racing cel");
        // The builder's own offset for the trimmed cel is kept and the canvas corner is added to
        // it. If trimming took 3 columns from the left of a canvas placed at x 100, the cel ends
        // up at 103, where its first visible pixel was drawn.
        const TEX::Cel& added = tex.Loops().back().cels.back();
        tex.SetLastCelOffsets(added.x + cels[i].x, added.y + cels[i].y);
    }
    return tex.Write();
}

// Encodes the cels as one sprite and files it in the kit's archive under this number. Cels passed
// together share one palette, so an image with many colours takes room from the others in its
// sprite.
void HorseArtAdd(Pack& pack, int number, std::vector<HorseArtCel> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, HorseArtEncode(std::move(cels)));
}

// For sprites without a place of their own on the screen, such as buttons: the cels get offset 0,
// 0, and whoever draws the sprite supplies the position.
void HorseArtAddImages(Pack& pack, int number, std::vector<Image> images) {
    std::vector<HorseArtCel> cels;
    for (Image& image : images) cels.push_back(HorseArtCel{std::move(image), 0, 0});
    HorseArtAdd(pack, number, std::move(cels));
}

// ---------------------------------------------------------------- horses

// The gallop frame a horse shows at a cel: each runner keeps its own
// rhythm, horses stand in the gate and once pulled up past the line.
int HorseArtFrame(int view, int horse, int cel) {
    // Minus one asks DrawHorse for the standing pose instead of a stride frame. Here it applies to
    // the first cel of the start view, where the field waits in the gate.
    if (view == 0 && cel == 0) return -1;
    // Cels count from 0, so the last one of the home stretch is the count less 1. A longer
    // kViewCels[2] moves the standing pose along with it.
    if (view == 2 && cel == horseart::kViewCels[2] - 1) return -1;
    // The horse number shifts the phase by three frames: at cel 5, horse 0 is at frame 5 and horse
    // 2 at frame 11, both wrapped to the stride's length. Without the shift the field would gallop
    // in step.
    return (cel + 3 * horse) % horsepaint::kStrideFrames;
}


// One step of one horse: the horse drawn on a canvas just big enough,
// placed where its lane puts it.
HorseArtCel HorseArtStep(FontLibrary& fonts, int view, int horse, int cel) {
    const HorseLaneLook& lane = kHorseLanes[view];
    const double scale = lane.scale;
    // Rounding up keeps a fractional size from cropping the horse. The 8 extra pixels split into 4
    // at either end across, and into 5 below the hooves and 3 above the horse down the canvas.
    const int w = static_cast<int>(std::ceil(horsepaint::kHorseLength * scale)) + 8;
    const int h = static_cast<int>(std::ceil(horsepaint::kHorseHeight * scale)) + 8;
    const int nose = horseart::NoseX(view, cel);
    const int ground = horseart::GroundY(view, horse);
    // The canvas' corner on the screen; the nose sits 4 pixels in from its
    // leading edge and the hooves 5 up from its foot.
    const int left = lane.dir > 0 ? nose + 4 - w : nose - 4;
    // The ground line lands at h - 5 in the canvas. With the ground at 380 and h at 70 the top is
    // 315, and the hooves stand in row 65.
    const int top = ground + 5 - h;
    Canvas c(w, h);
    // Subtracting the corner turns screen positions into canvas ones. A horse running right has
    // its nose at w - 4, one running left at 4, so the body fits the canvas in both directions.
    horsepaint::DrawHorse(c, RunnerOf(horse), HorseArtFrame(view, horse, cel), nose - left, ground - top, scale,
                          lane.dir, &fonts.Face(kSansBold));
    // The corner goes out with the picture, so the sprite itself carries the horse's path. To move
    // a horse, a caller picks another cel and leaves the view where it is.
    return {c.ToImage(), left, top};
}

// Builds one sprite for each pair of horse and view, with one cel per step along that view's lane.
// A sprite's cel index is therefore the horse's progress, which is what lets the preview show a
// runner further back by asking for a lower cel.
void AddHorseViews(Pack& pack, FontLibrary& fonts) {
    for (int horse = 0; horse < horseart::kHorses; ++horse)
        for (int view = 0; view < 4; ++view) {
            std::vector<HorseArtCel> cels;
            for (int cel = 0; cel < horseart::kViewCels[static_cast<size_t>(view)]; ++cel)
                cels.push_back(HorseArtStep(fonts, view, horse, cel));
            HorseArtAdd(pack, horseart::kHorseViews[horse][view], std::move(cels));
        }
}

// ---------------------------------------------------------------- scenery

void HorseArtRect(Canvas& c, double x, double y, double w, double h, const Colour& colour) {
    cairo_rectangle(c.cr(), x, y, w, h);
    c.SetColour(colour);
    c.Fill();
}

// Paints from the top edge down to the horizon and leaves the rest of the canvas alone, so callers
// lay hills, stands and turf over the part below. The clouds come from a fixed seed, one for day
// and another for evening.
void HorseArtSky(Canvas& c, double horizon, bool evening) {
    c.SetVerticalGradient(0, horizon, evening ? std::initializer_list<Colour>{Colour{40, 70, 140}, Colour{120, 150, 210}, Colour{250, 200, 150}}
                                              : std::initializer_list<Colour>{Colour{70, 130, 210}, Colour{150, 196, 240}, Colour{226, 236, 246}});
    cairo_rectangle(c.cr(), 0, 0, c.Width(), horizon);
    c.Fill();
    // Soft clouds.
    ArtNoise r(evening ? 77 : 41);
    for (int k = 0; k < 9; ++k) {
        // The height of a cloud is drawn from a range that shrinks with the horizon. With the
        // horizon at 250 the range is 140, giving y from 30 to 169; at 160 it is 50. The floor of
        // 20 keeps the range positive for a very low horizon value.
        const double x = r.GetRandom(640u), y = 30 + r.GetRandom(static_cast<unsigned>(std::max(20.0, horizon - 110)));
        for (int puff = 0; puff < 5; ++puff) {
            // Five overlapping puffs, 18 pixels apart, with half-widths 18, 22, 26, 22 and 18.
            // They are filled one by one in translucent white, so the overlaps in the middle come
            // out denser than the ends.
            EllipsePath(c.cr(), x + puff * 18 - 36, y + std::sin(puff * 1.7) * 4, 26 - std::abs(puff - 2) * 4, 10);
            c.SetColour(Colour{255, 255, 255, evening ? 60 : 80});
            c.Fill();
        }
    }
}

// Rolling hills along the horizon, darker and greener as they come near.
void HorseArtHills(Canvas& c, double base, double height, const Colour& colour, int seed) {
    // The ridge height is 0.55 of the given height plus two sine waves of 0.25 and 0.2, so it
    // stays between a tenth and the whole of it. For base 250 and height 70 the line runs between
    // y 180 and 243. The seed shifts the waves, so two ranges don't run parallel.
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, base);
    for (int x = 0; x <= 640; x += 8) {
        const double y = base - height * (0.55 + 0.25 * std::sin(x * 0.011 + seed) + 0.2 * std::sin(x * 0.027 + seed * 2));
        cairo_line_to(cr, x, y);
    }
    // The shape reaches 2 pixels below its base, so the band painted next can start at the base
    // without a gap.
    cairo_line_to(cr, 640, base + 2);
    cairo_line_to(cr, 0, base + 2);
    cairo_close_path(cr);
    c.SetVerticalGradient(base - height, base, {colour.Lighter(0.12), colour.Lighter(-0.12)});
    c.Fill();
}

// The crown is four ellipses from the bottom up, shrinking and growing lighter, the upper two
// pulled in towards the trunk. Its top lies about 1.21 times `size` above the ground, so a tree of
// size 46 stands about 56 pixels tall.
void HorseArtTree(Canvas& c, double x, double ground, double size, const Colour& leaf) {
    HorseArtRect(c, x - size * 0.06, ground - size * 0.5, size * 0.12, size * 0.5, Colour{70, 50, 34});
    for (int k = 0; k < 4; ++k) {
        const double dx = (k % 2 ? 0.22 : -0.18) * size, dy = -size * (0.6 + 0.14 * k);
        EllipsePath(c.cr(), x + dx * (k < 2 ? 1 : 0.4), ground + dy, size * (0.34 - 0.04 * k), size * (0.28 - 0.03 * k));
        c.SetColour(leaf.Lighter(0.08 * k - 0.1));
        c.Fill();
    }
}

// A white running rail between x0 and x1 with its top at y: posts every
// `gap` pixels and a rounded top rail.
void HorseArtRail(Canvas& c, double x0, double x1, double y, double postHeight, double gap, double width) {
    // The first post sits on a multiple of the gap, not on x0 itself, so two rails with the same
    // gap have their posts in line wherever they begin. Posts lean to the left by a quarter of
    // their height: 3 pixels for one of 12.
    for (double x = x0 - std::fmod(x0, gap); x <= x1; x += gap) {
        cairo_move_to(c.cr(), x, y);
        cairo_line_to(c.cr(), x - postHeight * 0.25, y + postHeight);
        c.SetColour(Colour{200, 200, 196});
        c.Stroke(width * 0.7);
    }
    // The rail is painted after the posts and so covers their upper ends. It is centred on y: with
    // a width of 3 it reaches 1.8 pixels above and below.
    cairo_rectangle(c.cr(), x0, y - width * 0.6, x1 - x0, width * 1.2);
    c.SetVerticalGradient(y - width * 0.6, y + width * 0.6, {kRail, Colour{190, 192, 190}});
    c.Fill();
}

// The racing surface: raked dirt between two edges, darker where hooves cut it.
void HorseArtTrack(Canvas& c, double top, double bottom, int seed) {
    // The band must be at least 7 pixels high, because the rake marks pick their row from the
    // height less 6 as an unsigned number. That margin keeps them 3 pixels clear of the top edge
    // and just as far from the bottom.
    cairo_rectangle(c.cr(), 0, top, 640, bottom - top);
    c.SetVerticalGradient(top, bottom, {kDirt.Lighter(-0.08), kDirt, kDirt.Lighter(0.08)});
    c.Fill();
    ArtNoise r(static_cast<unsigned>(seed));
    for (int k = 0; k < 40; ++k) {
        const double y = top + 3 + r.GetRandom(static_cast<unsigned>(bottom - top - 6));
        const double x = r.GetRandom(640u);
        cairo_move_to(c.cr(), x, y);
        cairo_line_to(c.cr(), x + 40 + r.GetRandom(120u), y);
        c.SetColour(kDirtDark.WithAlpha(50));
        c.Stroke(1);
    }
    // The flecks use the full height, unlike the rake marks, and are darker and smaller. They are
    // painted second, so they lie on top of the raking.
    for (int k = 0; k < 140; ++k) {
        EllipsePath(c.cr(), r.GetRandom(640u), top + r.GetRandom(static_cast<unsigned>(bottom - top)), 1.5, 0.8);
        c.SetColour(kDirtDark.WithAlpha(90));
        c.Fill();
    }
}

void HorseArtTurf(Canvas& c, double top, double bottom, int seed) {
    cairo_rectangle(c.cr(), 0, top, 640, bottom - top);
    c.SetVerticalGradient(top, bottom, {kTurfDark.Lighter(0.1), kTurf, kTurf.Lighter(0.1)});
    c.Fill();
    // Mowing stripes.
    for (int k = 0; k < 12; ++k) {
        // Each stripe is 35 pixels wide in a pitch of 70 and leans 60 pixels to the right on its
        // way up. The lean is the same for a band of any height, so a strip of 28 pixels shows
        // much flatter stripes than the deep infield. Stripes past the right edge are cut off by
        // the canvas.
        cairo_move_to(c.cr(), k * 70 - 40, bottom);
        cairo_line_to(c.cr(), k * 70 + 20, top);
        cairo_line_to(c.cr(), k * 70 + 55, top);
        cairo_line_to(c.cr(), k * 70 - 5, bottom);
        cairo_close_path(c.cr());
        c.SetColour(Colour{255, 255, 255, 14});
        c.Fill();
    }
    ArtNoise r(static_cast<unsigned>(seed));
    for (int k = 0; k < 60; ++k) {
        const double x = r.GetRandom(640u), y = top + r.GetRandom(static_cast<unsigned>(bottom - top));
        EllipsePath(c.cr(), x, y, 2, 1);
        c.SetColour(Colour{20, 70, 24, 70});
        c.Fill();
    }
}

// A leaf clump is set every 5 pixels from x0 up to but not including x1, with a bloom on top that
// is scattered separately. Clumps are wider than the step, so they close into a hedge. GetRandom's
// result indexes the four blooms directly, so it has to stay below its argument.
void HorseArtFlowers(Canvas& c, double x0, double x1, double y, int seed) {
    ArtNoise r(static_cast<unsigned>(seed));
    const Colour blooms[4] = {Colour{236, 60, 70}, Colour{250, 220, 80}, Colour{250, 250, 250}, Colour{200, 90, 200}};
    for (double x = x0; x < x1; x += 5) {
        EllipsePath(c.cr(), x + r.GetRandom(4u), y + r.GetRandom(8u), 4.5, 3.5);
        c.SetColour(Colour{34, 96, 40});
        c.Fill();
        EllipsePath(c.cr(), x + r.GetRandom(5u), y - 1 + r.GetRandom(6u), 1.8, 1.5);
        c.SetColour(blooms[r.GetRandom(4u)]);
        c.Fill();
    }
}

// The grandstand behind the home stretch: a long roof over rows of crowd.
void HorseArtGrandstand(Canvas& c, double top, double bottom) {
    // The roof is a slanted band: its edges drop 14 pixels from the right end at x 650 to the left
    // end at x -10, and what hangs from it has to follow the same slope.
    cairo_t* cr = c.cr();
    // Roof and its shadow.
    cairo_move_to(cr, -10, top + 26);
    cairo_line_to(cr, 650, top + 12);
    cairo_line_to(cr, 650, top + 30);
    cairo_line_to(cr, -10, top + 44);
    cairo_close_path(cr);
    c.SetVerticalGradient(top + 12, top + 44, {Colour{236, 236, 232}, Colour{170, 40, 44}});
    c.Fill();
    for (int x = -10; x < 650; x += 24) {
        // The pennants follow the roof's lower edge, which falls 14 pixels over 660. At x -10 they
        // hang from about top + 44 and at x 650 they would hang from about top + 30, as the roof's
        // corners do.
        cairo_move_to(cr, x, top + 44 - x * 14.0 / 660);
        cairo_line_to(cr, x + 12, top + 44 - (x + 12) * 14.0 / 660);
        cairo_line_to(cr, x + 6, top + 50 - x * 14.0 / 660);
        cairo_close_path(cr);
        c.SetColour(Colour{250, 250, 246});
        c.Fill();
    }
    // The stand under it.
    cairo_rectangle(cr, 0, top + 40, 640, bottom - top - 40);
    c.SetVerticalGradient(top + 40, bottom, {Colour{40, 36, 44}, Colour{86, 78, 84}});
    c.Fill();
    // Crowd: rows of heads and shirts in many colours.
    ArtNoise r(5);
    const Colour shirts[7] = {Colour{220, 60, 60}, Colour{240, 240, 230}, Colour{70, 110, 200}, Colour{250, 200, 70},
                              Colour{90, 160, 90}, Colour{230, 140, 170}, Colour{140, 120, 100}};
    // Rows are painted from the back to the front, 9 pixels apart, so the heads of one row cover
    // the lower edge of the shirts behind. With the stand from 40 to 250 this gives 17 rows, the
    // first at y 94.
    for (double y = top + 54; y < bottom - 8; y += 9) {
        // Each row starts at a random offset between -4 and 0, so the heads don't line up into
        // columns.
        for (double x = -4.0 + static_cast<double>(r.GetRandom(5u)); x < 644; x += 6.5) {
            EllipsePath(cr, x, y + 5, 3.2, 3.5);
            // Shirts at the top are darkened by up to a tenth, fading to no change at the bottom,
            // which sets the rear rows deeper under the roof.
            c.SetColour(shirts[r.GetRandom(7u)].Lighter(-0.1 + 0.1 * ((y - top) / (bottom - top))));
            c.Fill();
            EllipsePath(cr, x, y, 1.9, 2.1);
            c.SetColour(r.GetRandom(3u) == 0 ? Colour{70, 46, 30} : Colour{224, 178, 140});
            c.Fill();
        }
    }
    // Pillars.
    for (int x = 40; x < 640; x += 150) HorseArtRect(c, x, top + 40, 5, bottom - top - 40, Colour{230, 230, 226});
}

// The background of the first view, painted from far to near; later bands deliberately run over
// the lower edge of earlier ones, so the order can't be changed freely. Whatever must pass in
// front of the horses belongs in HorseArtOverlay instead.
Image HorseArtStartView() {
    Canvas c(640, 480);
    // Grass under everything, so no seam between the bands shows through.
    c.SetColour(kTurfDark);
    cairo_paint(c.cr());
    HorseArtSky(c, 250, false);
    HorseArtHills(c, 250, 70, Colour{96, 140, 110}, 1);
    HorseArtHills(c, 262, 40, Colour{64, 120, 70}, 3);
    // Stables and the tree line on the far side.
    for (int k = 0; k < 3; ++k) {
        // The stables go in before the trees and the turf, which then cover parts of their walls
        // and hide where they meet the ground.
        const double x = 300 + k * 110;
        HorseArtRect(c, x, 222, 80, 36, Colour{170, 52, 44});
        cairo_move_to(c.cr(), x - 6, 224);
        cairo_line_to(c.cr(), x + 40, 206);
        cairo_line_to(c.cr(), x + 86, 224);
        cairo_close_path(c.cr());
        c.SetColour(Colour{70, 70, 80});
        c.Fill();
        for (int d = 0; d < 3; ++d) HorseArtRect(c, x + 10 + d * 24, 236, 12, 22, Colour{250, 246, 236});
    }
    // Remainders of x stand in for random scatter. The tree for x 38 moves 6 pixels to 44 and gets
    // size 47. Trunks end at 264 and the turf below starts at 262, so their feet are buried in the
    // grass.
    for (int x = 0; x < 640; x += 38) HorseArtTree(c, x + (x * 7) % 13, 264, 46 + (x * 13) % 17, Colour{46, 104, 52});
    HorseArtTurf(c, 262, 290, 11);
    // The posts reach down to y 300 while the track begins at 296, so the track painted next hides
    // their last 4 pixels and the rail stands behind it.
    HorseArtRail(c, 0, 640, 288, 12, 32, 3);
    HorseArtTrack(c, 296, 392, 21);
    // The gate's stalls seen through its frame: padded partitions behind the runners.
    for (int k = 0; k < 5; ++k) {
        // Partitions are placed by the runners' own ground lines, beginning with horse 4 and
        // ending with horse 0, so they move along if the lanes do. Each is 60 pixels tall and ends
        // 2 above the ground; the tint goes from 0.4 darker at k 0 to the plain green at k 4.
        const double ground = horseart::GroundY(0, 4 - k);
        cairo_rectangle(c.cr(), 26 - k * 2, ground - 62, 6, 60);
        c.SetColour(Colour{40, 110, 70}.Lighter(-0.1 * (4 - k)));
        c.Fill();
    }
    HorseArtTurf(c, 398, 480, 13);
    HorseArtFlowers(c, 0, 640, 440, 5);
    return lobbypaint::Grained(c.ToImage(), 120001, 3);
}

Image HorseArtFarSideView() {
    Canvas c(640, 480);
    // Grass under everything, so no seam between the bands shows through.
    c.SetColour(kTurfDark);
    cairo_paint(c.cr());
    HorseArtSky(c, 200, false);
    HorseArtHills(c, 200, 60, Colour{110, 150, 130}, 5);
    // The clubhouse on the rise beyond the back stretch, flags flying.
    cairo_t* club = c.cr();
    // The clubhouse is painted front wall first, then the roof, then the flags, since the poles
    // rise from within the roof.
    HorseArtRect(c, 390, 150, 150, 44, Colour{246, 242, 232});
    cairo_move_to(club, 380, 152);
    cairo_line_to(club, 465, 124);
    cairo_line_to(club, 550, 152);
    cairo_close_path(club);
    c.SetVerticalGradient(124, 152, {Colour{190, 60, 50}, Colour{140, 36, 30}});
    c.Fill();
    for (int k = 0; k < 6; ++k) HorseArtRect(c, 400 + k * 23, 162, 12, 18, Colour{90, 120, 160});
    for (int k = 0; k < 3; ++k) {
        const double x = 410 + k * 55;
        // The middle pole starts 10 pixels higher and is 10 longer, so the three feet stay level:
        // 104 + 44 and 94 + 54 are both 148. The same shift of -10 has to be carried through the
        // cloth below.
        HorseArtRect(c, x, 104 + (k == 1 ? -10 : 0), 1.5, 44 - (k == 1 ? -10 : 0), Colour{220, 220, 216});
        cairo_move_to(club, x + 1.5, 104 + (k == 1 ? -10 : 0));
        cairo_curve_to(club, x + 8, 100 + (k == 1 ? -10 : 0), x + 12, 110 + (k == 1 ? -10 : 0), x + 18, 106 + (k == 1 ? -10 : 0));
        cairo_line_to(club, x + 18, 116 + (k == 1 ? -10 : 0));
        cairo_curve_to(club, x + 12, 120 + (k == 1 ? -10 : 0), x + 8, 110 + (k == 1 ? -10 : 0), x + 1.5, 114 + (k == 1 ? -10 : 0));
        cairo_close_path(club);
        c.SetColour(RunnerOf(k + 1).silk);
        c.Fill();
    }
    // Gulls over the lake.
    for (int k = 0; k < 4; ++k) {
        const double x = 230 + k * 38, y = 80 + (k % 2) * 16;
        cairo_move_to(club, x - 6, y);
        cairo_curve_to(club, x - 3, y - 4, x - 1, y - 3, x, y);
        cairo_curve_to(club, x + 1, y - 3, x + 3, y - 4, x + 6, y);
        c.SetColour(Colour{60, 70, 90, 200});
        c.Stroke(1.2);
    }
    // The loop starts at a negative x, where C++ remainders are negative too: the tree for -10
    // moves 6 pixels left to -16 and has size 28 instead of 34 or more. It stands half outside the
    // picture.
    for (int x = -10; x < 650; x += 26) HorseArtTree(c, x + (x * 5) % 11, 214, 34 + (x * 11) % 13, Colour{40, 96, 50});
    HorseArtTurf(c, 210, 228, 17);
    HorseArtRail(c, 0, 640, 228, 9, 26, 2.5);
    HorseArtTrack(c, 234, 304, 29);
    // This rail is part of the background, so horses are drawn over it and pass in front.
    HorseArtRail(c, 0, 640, 306, 10, 28, 2.5);
    // The infield: lawn and a lake with the tote board across it.
    HorseArtTurf(c, 312, 480, 19);
    cairo_t* cr = c.cr();
    EllipsePath(cr, 330, 392, 260, 46);
    c.SetVerticalGradient(346, 438, {Colour{120, 180, 220}, Colour{50, 110, 170}});
    c.Fill();
    // Glints lie on three rows, at y 372, 386 and 400, taken in turn by the remainder of k. Their
    // x runs from 150 to 480, well inside the lake.
    for (int k = 0; k < 7; ++k) {
        cairo_move_to(cr, 150 + k * 50, 372 + (k % 3) * 14);
        cairo_line_to(cr, 180 + k * 50, 372 + (k % 3) * 14);
        c.SetColour(Colour{255, 255, 255, 90});
        c.Stroke(1.2);
    }
    // Swans.
    for (int k = 0; k < 2; ++k) {
        const double x = 240 + k * 150, y = 398 + k * 12;
        EllipsePath(cr, x, y, 9, 4);
        c.SetColour(kWhite);
        c.Fill();
        cairo_move_to(cr, x + 6, y - 2);
        cairo_curve_to(cr, x + 9, y - 8, x + 6, y - 12, x + 9, y - 13);
        c.SetColour(kWhite);
        c.Stroke(2);
        EllipsePath(cr, x + 10.5, y - 12.5, 1.6, 1);
        c.SetColour(Colour{240, 140, 40});
        c.Fill();
    }
    HorseArtFlowers(c, 60, 600, 330, 9);
    return lobbypaint::Grained(c.ToImage(), 120002, 3);
}

// The background of the last stretch. The finish post, the line on the ground and the red marker
// in HorseArtOverlay take their x from FinishLineX, so the three stay in line when that value
// moves.
Image HorseArtHomeStretchView() {
    Canvas c(640, 480);
    // Grass under everything, so no seam between the bands shows through.
    c.SetColour(kTurfDark);
    cairo_paint(c.cr());
    HorseArtSky(c, 160, false);
    HorseArtGrandstand(c, 40, 250);
    HorseArtTurf(c, 250, 262, 23);
    HorseArtRail(c, 0, 640, 264, 14, 34, 3.5);
    HorseArtTrack(c, 272, 428, 31);
    // The finish line across the track and the post on the inner rail.
    const int line = horseart::FinishLineX();
    // The line spans 156 pixels from y 272, exactly the height of the track painted above, so a
    // change to the track's edges needs the same change here.
    cairo_rectangle(c.cr(), line - 1.5, 272, 3, 156);
    c.SetColour(Colour{250, 250, 246, 220});
    c.Fill();
    cairo_rectangle(c.cr(), line - 2, 168, 4, 100);
    c.SetHorizontalGradient(line - 2, line + 2, {Colour{255, 255, 255}, Colour{180, 180, 180}});
    c.Fill();
    EllipsePath(c.cr(), line, 166, 16, 16);
    c.SetColour(Colour{250, 250, 246});
    // Preserving the path lets the ring be stroked along the same circle. A plain fill would use
    // the path up and leave nothing to stroke.
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{200, 30, 40});
    c.Stroke(3);
    EllipsePath(c.cr(), line, 166, 7, 7);
    c.SetColour(Colour{200, 30, 40});
    c.Fill();
    HorseArtTurf(c, 434, 480, 27);
    return lobbypaint::Grained(c.ToImage(), 120003, 3);
}

// What stands in front of the field: the near rail, and in the first
// view the frame of the starting gate.
Image HorseArtOverlay(int view) {
    // The canvas starts clear and gets no ground colour, because the horses have to show through
    // wherever nothing stands in front of them.
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    if (view == 0) {
        HorseArtRail(c, 0, 640, 392, 14, 36, 3.5);
        // The gate: a green steel frame with a roof, padded front doors swung open.
        const Colour steel{34, 112, 70};
        cairo_rectangle(cr, 6, 238, 112, 14);
        c.SetVerticalGradient(238, 252, {steel.Lighter(0.3), steel.Lighter(-0.2)});
        c.Fill();
        for (double x : {8.0, 108.0}) {
            cairo_rectangle(cr, x, 238, 8, 152);
            c.SetHorizontalGradient(x, x + 8, {steel.Lighter(0.25), steel.Lighter(-0.25)});
            c.Fill();
        }
        // Stall numbers along the roof.
        for (int k = 0; k < 5; ++k) {
            // The roof discs run from horse 4 at the left to horse 0 at the right, the reverse
            // order in which the cels of the markers and chips are stored as well.
            EllipsePath(cr, 28 + 18 * k, 245, 6, 5);
            c.SetColour(RunnerOf(4 - k).silk);
            c.Fill();
        }
        // Open doors, angled toward the viewer.
        for (int k = 0; k < 2; ++k) {
            const double y = 300 + k * 40;
            cairo_move_to(cr, 116, y);
            cairo_line_to(cr, 140, y + 8);
            cairo_line_to(cr, 140, y + 40);
            cairo_line_to(cr, 116, y + 36);
            cairo_close_path(cr);
            c.SetColour(Colour{220, 60, 60, 230});
            cairo_fill_preserve(cr);
            c.SetColour(Colour{120, 20, 24});
            c.Stroke(1);
        }
    } else if (view == 1) {
        HorseArtFlowers(c, 0, 640, 318, 31);
        // The tote board at the lake's edge.
        furniture::LacquerPlate(c, 470, 318, 150, 56, 6);
        for (int k = 0; k < 5; ++k) {
            // Five wells, 20 wide in a pitch of 27, with the silks again from horse 4 to horse 0.
            // The last well ends at x 610, inside the plate's right edge at 620.
            cairo_rectangle(cr, 482 + 27 * k, 332, 20, 28);
            c.SetColour(Colour{10, 14, 24});
            c.Fill();
            EllipsePath(cr, 492 + 27 * k, 346, 6, 9);
            c.SetColour(RunnerOf(4 - k).silk.WithAlpha(200));
            c.Fill();
        }
        HorseArtRect(c, 540, 374, 8, 40, Colour{60, 60, 70});
    } else {
        // The rail and marker for the home stretch, reached by a view other than 0 or 1. The rail
        // at y 436 lies below the track's edge at 428, so it crosses in front of the runners'
        // lanes.
        HorseArtRail(c, 0, 640, 436, 18, 40, 4);
        // A red marker on the near rail at the line.
        const int line = horseart::FinishLineX();
        // The marker spans y 418 to 440 and so crosses the rail at 436, joining the finish line in
        // the background to the foreground.
        cairo_rectangle(cr, line - 2, 418, 4, 22);
        c.SetColour(Colour{200, 30, 40});
        c.Fill();
    }
    return c.ToImage();
}

// ---------------------------------------------------------------- frame and board

// Wide enough for the longest name with the backed horse's star clear of it.
constexpr int kBoardX = 8, kBoardY = 8, kBoardW = 190, kBoardRowTop = 34;
// A marker row: the silks badge, the name, then a column of its own for
// the star, kept clear of the name by a gap.
constexpr int kHorseMarkerW = kBoardW - 36, kHorseMarkerH = 16;
// The badge is 24 pixels wide, which leaves 4 before the name.
constexpr int kHorseMarkerNameX = 28;
// The star is centred in this column: with a marker 154 wide its centre is at x 146, and its
// points reach 6.2 pixels to either side.
constexpr int kHorseMarkerStarRoom = 16;
constexpr int kHorseMarkerStarGap = 4;
constexpr int kHorseMarkerNamePixels = 10;

Image HorseArtRaceFrame(FontLibrary& fonts) {
    // The canvas stays clear apart from the edge and the board, since this sprite is laid over the
    // running horses.
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    // A thin gilt edge round the whole view.
    cairo_rectangle(cr, 1.5, 1.5, 637, 477);
    c.SetColour(kGoldDeep);
    c.Stroke(3);
    cairo_rectangle(cr, 4, 4, 632, 472);
    c.SetColour(Colour{0, 0, 0, 120});
    c.Stroke(1);
    // The positions board.
    furniture::LacquerPlate(c, kBoardX, kBoardY, kBoardW, kBoardRowTop - kBoardY + 5 * 20 + 8, 8);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(11);
    lobbypaint::TextCentred(c, bold, "POSITIONS", kBoardX + kBoardW / 2.0, kBoardY + 6, kGoldLight, kBlack.WithAlpha(160));
    static const char* const kPlaces[5] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) {
        // Rows are 20 pixels apart. The marker cels are made for the first row, at y 35, and are
        // moved down by 20 for each row below, so the pitch used by whoever places the markers has
        // to match this one.
        const double y = kBoardRowTop + 20 * i;
        furniture::DarkWell(c, kBoardX + 6, y, kBoardW - 12, 18, 4);
        lobbypaint::TextCentred(c, bold, kPlaces[i], kBoardX + 16, y + 2, kGold, kBlack.WithAlpha(160));
    }
    return c.ToImage();
}

// Cel 2k for the horse 4 - k, 2k + 1 the same once the player backs it.
std::vector<HorseArtCel> HorseArtMarkers(FontLibrary& fonts) {
    std::vector<HorseArtCel> cels;
    FontFace& bold = fonts.Face(kSansBold);
    // What remains for a name: 154 - 16 - 4 - 28 = 106 pixels, the shade included.
    const int nameRoom = kHorseMarkerW - kHorseMarkerStarRoom - kHorseMarkerStarGap - kHorseMarkerNameX;
    for (int cel = 0; cel < 10; ++cel) {
        const int horse = 4 - cel / 2;
        const bool backed = cel % 2 == 1;
        const Runner& r = RunnerOf(horse);
        Canvas c(kHorseMarkerW, kHorseMarkerH);
        horsepaint::SilkBadge(c, bold, r, 0, 0, 24, kHorseMarkerH);
        // A name too long for its room is set smaller rather than run into
        // the star's column; the shade adds a pixel.
        int pixels = kHorseMarkerNamePixels;
        // The size is set after SilkBadge, which is handed the same face, and before the loop
        // below measures the name, because widths are taken at the face's current size. Shrinking
        // stops at 7 pixels even if the name is still too wide.
        bold.SetPixelSize(pixels);
        while (pixels > 7 && RenderLine(bold, lobbypaint::Wide(r.name)).width + 1 > nameRoom) bold.SetPixelSize(--pixels);
        // A smaller name is moved down by half of what it lost, in whole pixels: it starts at y 2
        // for sizes 10 and 9, and at 3 for 8 and 7.
        lobbypaint::TextAt(c, bold, r.name, kHorseMarkerNameX, 2 + (kHorseMarkerNamePixels - pixels) / 2,
                           backed ? kGoldLight : kWhite, kBlack.WithAlpha(180));
        if (backed) {
            // A gold ticket star: the player has money on this one.
            const double cx = kHorseMarkerW - kHorseMarkerStarRoom / 2.0, cy = kHorseMarkerH / 2.0;
            // The star starts at its top point. The loop then adds nine corners 36 degrees apart,
            // the odd ones on the inner radius of 2.6 and the even ones on the outer one of 6.2,
            // which makes five points.
            cairo_move_to(c.cr(), cx, cy - 6.2);
            for (int k = 1; k < 10; ++k) {
                const double a = -kHorseArtPi / 2 + k * kHorseArtPi / 5, rr = k % 2 ? 2.6 : 6.2;
                cairo_line_to(c.cr(), cx + rr * std::cos(a), cy + rr * std::sin(a));
            }
            cairo_close_path(c.cr());
            c.SetColour(kGold);
            cairo_fill_preserve(c.cr());
            c.SetColour(kGoldDeep.Lighter(-0.4));
            c.Stroke(0.8);
        }
        cels.push_back({c.ToImage(), kBoardX + 26, kBoardRowTop + 1});
    }
    return cels;
}

// ---------------------------------------------------------------- the race card

constexpr int kOddsRowY[5] = {161, 145, 129, 113, 97};
// Centres of the price wells, which are 72 wide: the WIN column covers x 307 to 379. The preview's
// own column positions are these values less 41, so both have to be changed together.
constexpr int kOddsColumnCentre[3] = {343, 444, 531};
// Tops of the text lines on the slip by horse number, with horse 0 at the bottom. The preview
// repeats these numbers, and the wells for odds and payout start 2 pixels above them.
constexpr int kBetRowText[5] = {372, 339, 305, 271, 238};

// Shared by the race card and the standings, which pass different greens. It paints the full
// canvas and so has to come before anything else.
void HorseArtLeather(Canvas& c, const Colour& top, const Colour& bottom) {
    c.SetVerticalGradient(0, 480, {top, bottom});
    cairo_paint(c.cr());
    lobbypaint::EvenGlow(c, 320, 200, 420, Colour{90, 170, 110}, 0.16);
    // A tooled border.
    c.RoundedRect(6.5, 6.5, 627, 467, 10);
    c.SetColour(kGoldDeep.WithAlpha(160));
    c.Stroke(1.5);
    c.RoundedRect(10.5, 10.5, 619, 459, 8);
    c.SetColour(kGoldDeep.WithAlpha(70));
    c.Stroke(1);
}

Image HorseArtCard(FontLibrary& fonts) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    HorseArtLeather(c, kLeather, kLeatherDark);
    FontFace& bold = fonts.Face(kSansBold);
    FontFace& serif = fonts.Face(kSerifBold);
    // Title, with the medallion the galloping horse runs in.
    EllipsePath(cr, 62, 38, 46, 29);
    c.SetVerticalGradient(9, 67, {kGoldLight, kGoldDeep});
    c.Fill();
    EllipsePath(cr, 62, 38, 42, 25);
    c.SetVerticalGradient(13, 63, {Colour{250, 244, 225}, Colour{222, 206, 166}});
    c.Fill();
    serif.SetPixelSize(30);
    lobbypaint::TextCentred(c, serif, "RACE CARD", 330, 14, kGoldLight, kBlack.WithAlpha(200));
    bold.SetPixelSize(11);
    lobbypaint::TextCentred(c, bold, lobbypaint::Spaced("THE CASINO STAKES  -  FIVE RUNNERS"), 330, 50, kCream.WithAlpha(220),
                            kBlack.WithAlpha(160));
    // Laurel rules either side of the title.
    for (int side = -1; side <= 1; side += 2) {
        // The rules run outwards from the title: x 202 to 80 on the left and 458 to 580 on the
        // right, each closed by a diamond 4 pixels beyond.
        cairo_move_to(cr, 330 + side * 128, 32);
        cairo_line_to(cr, 330 + side * 250, 32);
        c.SetColour(kGoldDeep);
        c.Stroke(1.5);
        furniture::GoldDiamond(c, 330 + side * 254, 32, 5, 4);
    }

    // The odds board: the field and its prices.
    furniture::LacquerPlate(c, 18, 70, 604, 112, 8);
    bold.SetPixelSize(10);
    lobbypaint::TextAt(c, bold, "HORSE", 58, 80, kGoldLight, kBlack.WithAlpha(150));
    static const char* const kTypes[3] = {"WIN", "PLACE", "SHOW"};
    for (int t = 0; t < 3; ++t)
        lobbypaint::TextCentred(c, bold, kTypes[t], kOddsColumnCentre[t], 80, kGoldLight, kBlack.WithAlpha(150));
    for (int h = 0; h < 5; ++h) {
        // Horse 0 takes the lowest line, y 161, and horse 4 the highest, y 97. The shaded stripes
        // are 16 high, the same as the row step, so they meet the unshaded rows without a gap or
        // an overlap.
        const int y = kOddsRowY[h];
        if (h % 2 == 0) {
            cairo_rectangle(cr, 24, y - 1, 592, 16);
            c.SetColour(Colour{255, 255, 255, 14});
            c.Fill();
        }
        horsepaint::SilkBadge(c, bold, RunnerOf(h), 52, y, 24, 14);
        // Set again for each row, because SilkBadge above draws with the same face.
        bold.SetPixelSize(11);
        lobbypaint::TextAt(c, bold, RunnerOf(h).name, 84, y + 1, kCream, kBlack.WithAlpha(160));
        for (int t = 0; t < 3; ++t) {
            // The wells are left empty because the picture is the same for all races; the prices
            // are put on top as text, as the preview does.
            furniture::DarkWell(c, kOddsColumnCentre[t] - 36, y, 72, 15, 3);
        }
    }

    // The betting slip.
    furniture::IvoryCard(c, 10, 186, 620, 218, 10);
    bold.SetPixelSize(10);
    // The last colour is the shade behind the letters. Alpha 0 turns it off, as dark ink on ivory
    // is legible without one.
    lobbypaint::TextCentred(c, bold, "STAKE", 63, 196, kNavy, kWhite.WithAlpha(0));
    lobbypaint::TextCentred(c, bold, "BET TYPE", 201, 196, kNavy, kWhite.WithAlpha(0));
    lobbypaint::TextCentred(c, bold, "HORSE", 368, 196, kNavy, kWhite.WithAlpha(0));
    lobbypaint::TextCentred(c, bold, "ODDS", 481, 196, kNavy, kWhite.WithAlpha(0));
    lobbypaint::TextCentred(c, bold, "PAYS", 570, 196, kNavy, kWhite.WithAlpha(0));
    cairo_rectangle(cr, 16, 210, 608, 1.5);
    c.SetColour(kGoldDeep);
    c.Fill();
    for (int h = 0; h < 5; ++h) {
        const int boxY = horseart::kBoxY[static_cast<size_t>(h)];
        const int textY = kBetRowText[h];
        // The rule is drawn under a row, and horse 0 has the lowest text line, so it gets none and
        // the slip ends without a stray line.
        if (h > 0) {
            cairo_rectangle(cr, 16, boxY + 29.5, 608, 1);
            c.SetColour(kNavy.WithAlpha(40));
            c.Fill();
        }
        const Runner& r = RunnerOf(h);
        // Between the stake box's row and the odds row a little below it.
        horsepaint::SilkBadge(c, bold, r, 290, boxY + 7, 26, 18);
        bold.SetPixelSize(11);
        lobbypaint::TextAt(c, bold, r.name, 322, boxY + 10, kInk, kWhite.WithAlpha(0));
        // The wells leave 4 pixels to the left of the text boxes the preview uses: 452 against 456
        // for the odds, and 516 against 520 for the payout.
        furniture::DarkWell(c, 452, textY - 2, 58, 19, 4);
        furniture::DarkWell(c, 516, textY - 2, 106, 19, 4);
    }

    // Totals.
    furniture::DarkWell(c, 13, 410, 108, 24, 5);
    furniture::DarkWell(c, 516, 410, 108, 24, 5);
    bold.SetPixelSize(11);
    lobbypaint::TextAt(c, bold, "TOTAL STAKE", 128, 416, kGoldLight, kBlack.WithAlpha(150));
    // Ends as far short of its box as the stake's label starts past its own.
    lobbypaint::TextAt(c, bold, "TOTAL PAYOUT", 412, 416, kGoldLight, kBlack.WithAlpha(150));
    return lobbypaint::Grained(c.ToImage(), 120010, 2);
}

// A gold-edged button in lacquer (or ruby for the race) with its word.
std::vector<Image> HorseArtButton(FontLibrary& fonts, const char* word, int w, int h, bool primary) {
    std::vector<Image> cels;
    FontFace& bold = fonts.Face(kSansBold);
    const Colour body = primary ? Colour{176, 30, 40} : furniture::kLacquerLight;
    // Four looks in a fixed order: 0 at rest, 1 darker and one pixel lower, 2 grey, 3 brighter.
    // HorseArtRadio uses the same order except that its cel 3 is the gold one.
    for (int state = 0; state < 4; ++state) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        const double down = state == 1 ? 1 : 0;
        // The shadow doesn't take part in the downward shift, so in state 1 the body sinks towards
        // it and the button looks pushed in.
        c.RoundedRect(1.5, 2.5, w - 3, h - 3, h / 2.0 - 2);
        c.SetColour(Colour{0, 0, 0, 110});
        c.Fill();
        // The body is 4 pixels shorter than the canvas, which leaves room for both the shift and
        // the shadow. At a height of 34 it ends at y 30.5, or 31.5 when lowered, while the shadow
        // ends at 33.5.
        c.RoundedRect(1, 0.5 + down, w - 3, h - 4, h / 2.0 - 2);
        Colour top = body.Lighter(0.25), bottom = body.Lighter(-0.35);
        if (state == 1) top = body.Lighter(-0.2), bottom = body.Lighter(-0.45);
        if (state == 2) top = Colour{150, 150, 156}, bottom = Colour{96, 96, 104};
        if (state == 3) top = body.Lighter(0.45), bottom = body.Lighter(-0.15);
        c.SetVerticalGradient(0, h - 4, {top, bottom});
        cairo_fill_preserve(cr);
        c.SetVerticalGradient(0, h - 4, {state == 2 ? kGreyLight : kGoldLight, state == 2 ? kGrey : kGoldDeep});
        c.Stroke(2);
        // A faint white pill over the upper half gives the gloss. It moves with the body and is
        // weaker on the grey state.
        c.RoundedRect(5, 3 + down, w - 11, (h - 8) / 2.0, (h - 8) / 4.0);
        c.SetColour(Colour{255, 255, 255, state == 2 ? 20 : 40});
        c.Fill();
        bold.SetPixelSize(h >= 32 ? 15 : 13);
        // The text top is worked out from the body's middle: for a height of 34 it is 15 - 9.5 =
        // 5.5, and 6.5 when lowered. The lettering has to take the same shift as the body, or it
        // would seem to float.
        lobbypaint::TextCentred(c, bold, word, w / 2.0 - 1, (h - 4) / 2.0 - (h >= 32 ? 9.5 : 8.5) + down,
                                state == 2 ? Colour{210, 210, 214} : kWhite, kBlack.WithAlpha(state == 2 ? 60 : 170));
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Win, place or show: a pill with its word; cel 3 is the chosen one.
std::vector<Image> HorseArtRadio(FontLibrary& fonts, const char* word) {
    std::vector<Image> cels;
    FontFace& bold = fonts.Face(kSansBold);
    for (int state = 0; state < 4; ++state) {
        // The pill and its shadow fill just y 9 to 34 of the 43 rows. The clear margin still
        // matters, because it decides where the pill sits once the cel is trimmed and given its
        // offset.
        Canvas c(50, 43);
        cairo_t* cr = c.cr();
        c.RoundedRect(2, 10, 46, 24, 12);
        c.SetColour(Colour{0, 0, 0, 70});
        c.Fill();
        c.RoundedRect(1.5, 9, 46, 23, 11.5);
        if (state == 3) c.SetVerticalGradient(9, 32, {kGoldLight, kGoldDeep});
        else if (state == 1) c.SetVerticalGradient(9, 32, {kNavyDark, kNavy});
        else if (state == 2) c.SetVerticalGradient(9, 32, {kIvoryShade, kGreyLight});
        else c.SetVerticalGradient(9, 32, {kNavyLight, kNavy});
        cairo_fill_preserve(cr);
        c.SetColour(state == 3 ? kGoldDeep.Lighter(-0.4) : state == 2 ? kGrey : kGold);
        c.Stroke(1.5);
        bold.SetPixelSize(11);
        // The lettering turns dark on the gold pill and takes a light shade there; on the grey one
        // the shade is fully clear.
        lobbypaint::TextCentred(c, bold, word, 24.5, 14.5, state == 3 ? kNavyDark : state == 2 ? kGrey : kWhite,
                                state == 3 ? Colour{255, 255, 255, 120} : kBlack.WithAlpha(state == 2 ? 0 : 150));
        cels.push_back(c.ToImage());
    }
    return cels;
}

// An empty well with a dollar sign at its left end. The stake is written over it: the preview
// centres it in a box inset by 5 and 4 pixels, 80 by 17.
Image HorseArtBetBox(FontLibrary& fonts) {
    Canvas c(90, 25);
    furniture::DarkWell(c, 0.5, 0.5, 89, 24, 5);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(12);
    // Level with the stake the box's text shows, which sits low in the box.
    lobbypaint::TextAt(c, bold, "$", 6, 10, kGoldDeep, kBlack.WithAlpha(0));
    return c.ToImage();
}

// The missing-type warning: a red glow round the bet-type column, then
// the same faint, flashing 20 ticks each.
std::vector<HorseArtCel> HorseArtFlash() {
    std::vector<HorseArtCel> cels;
    for (int cel = 0; cel < 2; ++cel) {
        Canvas c(176, 196);
        for (int k = 0; k < 4; ++k) {
            // Four outlines, each 1.5 pixels further in than the last, build up the glow towards
            // the inside: alpha 60, 100, 140 and 180 in the bright cel, and 10, 18, 26 and 34 in
            // the faint one.
            c.RoundedRect(4 + k * 1.5, 4 + k * 1.5, 168 - k * 3, 188 - k * 3, 12);
            c.SetColour(Colour{255, 70, 60, cel == 0 ? 60 + 40 * k : 10 + 8 * k});
            c.Stroke(cel == 0 ? 2.5 : 1.5);
        }
        // The glow belongs at x 116, y 200 of the card. The sprite's own position is subtracted
        // because it is added back when the view is placed there.
        cels.push_back({c.ToImage(), 116 - horseart::kFlashX, 200 - horseart::kFlashY});
    }
    return cels;
}

// A chip in the horse's silks beside its line on the odds board.
std::vector<HorseArtCel> HorseArtChips() {
    std::vector<HorseArtCel> cels;
    for (int cel = 0; cel < 5; ++cel) {
        Canvas c(16, 16);
        // Cels are stored in reverse: cel 0 is horse 4 and cel 4 is horse 0, so a caller asks for
        // 4 less the horse.
        lobbypaint::Chip(c, 8, 8, 7, RunnerOf(4 - cel).silk);
        // The 6 pixels down centre the chip on its price row. For horse 1 the preview places the
        // sprite at y 138, which puts the chip's centre at 152, against a row that covers 145 to
        // 160.
        cels.push_back({c.ToImage(), 0, 6});
    }
    return cels;
}

// The card's galloping horse: a gold silhouette running in its medallion.
std::vector<HorseArtCel> HorseArtCardHorse() {
    std::vector<HorseArtCel> cels;
    // A copy of one runner supplies whatever isn't overridden here. The changed colours stay in
    // this copy and don't reach the field.
    Runner gold = RunnerOf(4);
    gold.coat = Colour{150, 104, 40};
    gold.mane = Colour{90, 60, 20};
    gold.silk = Colour{40, 52, 110};
    gold.trim = kGoldLight;
    gold.blaze = false;
    // Runs through one full stride and leaves the standing pose out, so the cels loop without a
    // halt.
    for (int frame = 0; frame < horsepaint::kStrideFrames; ++frame) {
        Canvas c(84, 60);
        horsepaint::DrawHorse(c, gold, frame, 78, 54, 0.78, +1, nullptr);
        // The canvas corner belongs at x 20, y 9 of the card, which centres its 84 pixels on the
        // medallion's middle at x 62. The prop's own position is taken off, since the sprite is
        // drawn from there.
        cels.push_back({c.ToImage(), 62 - 42 - horseart::kCardPropX, 9 - horseart::kCardPropY});
    }
    return cels;
}

// ---------------------------------------------------------------- photo

Image HorseArtPhotoBackground() {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    c.SetVerticalGradient(0, 480, {Colour{40, 30, 24}, Colour{18, 12, 10}});
    cairo_paint(cr);
    // The print: the slit camera smears the still background into streaks.
    cairo_rectangle(cr, 22, 38, 596, 388);
    c.SetVerticalGradient(38, 426, {Colour{214, 196, 160}, Colour{190, 168, 128}, Colour{150, 124, 92}});
    c.Fill();
    ArtNoise r(31);
    // Strips 2 pixels wide and as high as the print, each with its own alpha from 0 to 25, give
    // vertical streaks, as fit a camera that records one narrow column after another.
    for (int x = 22; x < 618; x += 2) {
        cairo_rectangle(cr, x, 38, 2, 388);
        c.SetColour(Colour{90, 70, 50, static_cast<int>(r.GetRandom(26u))});
        c.Fill();
    }
    // The far rail as a band, and the track under the runners.
    cairo_rectangle(cr, 22, 206, 596, 8);
    c.SetColour(Colour{236, 224, 196});
    c.Fill();
    // The darker ground reaches from y 300 to the print's lower edge at 426.
    cairo_rectangle(cr, 22, 300, 596, 126);
    c.SetColour(Colour{120, 90, 60, 70});
    c.Fill();
    return lobbypaint::Grained(c.ToImage(), 120031, 4);
}

Image HorseArtPhotoOverlay(FontLibrary& fonts) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    // The mount round the print hides whatever runs past its edge.
    cairo_rectangle(cr, 0, 0, 640, 480);
    // This second rectangle is the window. Under the even-odd rule the area inside both rectangles
    // isn't filled, so the print and the horses show through it.
    cairo_rectangle(cr, 22, 38, 596, 388);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.SetVerticalGradient(0, 480, {Colour{44, 34, 28}, Colour{20, 14, 12}});
    c.Fill();
    // The fill rule stays set on the cairo context, so it is put back before the shapes that
    // follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, 20.5, 36.5, 599, 391);
    c.SetColour(Colour{250, 246, 236});
    c.Stroke(3);
    // The line itself, drawn over the runners as the camera prints it.
    cairo_rectangle(cr, horseart::PhotoLineX() - 1, 38, 2, 388);
    c.SetColour(Colour{250, 250, 250, 230});
    c.Fill();
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(20);
    lobbypaint::TextCentred(c, serif, "PHOTO FINISH", 320, 9, kGoldLight, kBlack.WithAlpha(200));
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(9);
    for (int k = 0; k < 12; ++k) {
        const double x = 40 + k * 50;
        cairo_rectangle(cr, x, 428, 1, 6);
        c.SetColour(kCream.WithAlpha(160));
        c.Fill();
    }
    lobbypaint::TextAt(c, bold, "OFFICIAL CAMERA  -  DO NOT DISTURB", 30, 440, kCream.WithAlpha(150), kBlack.WithAlpha(0));
    return c.ToImage();
}

// ---------------------------------------------------------------- standings

constexpr int kRosetteX[3] = {320, 200, 440};
// The middle of each rosette's disc by place. The winner hangs in the centre, 16 pixels above the
// other two, and the x values match the middles of the podium steps.
constexpr int kRosetteY[3] = {100, 116, 116};

Image HorseArtStandings(FontLibrary& fonts) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    HorseArtLeather(c, Colour{20, 70, 44}, Colour{6, 26, 16});
    lobbypaint::Glow(c, 320, 180, 220, Colour{255, 220, 140}, 0.22);
    // The podium under the rosettes.
    const int steps[3][3] = {{270, 100, 198}, {150, 100, 224}, {390, 100, 234}};
    static const char* const kNumbers[3] = {"1", "2", "3"};
    FontFace& serif = fonts.Face(kSerifBold);
    for (int p = 0; p < 3; ++p) {
        // Each entry holds left edge, width and top; the foot is at y 274 for the three of them.
        // The steps come out 76, 50 and 40 pixels high for first, second and third.
        const double x = steps[p][0], w = steps[p][1], y = steps[p][2];
        cairo_rectangle(cr, x, y, w, 274 - y);
        c.SetVerticalGradient(y, 274, {Colour{250, 246, 236}, Colour{206, 196, 176}});
        c.Fill();
        cairo_rectangle(cr, x, y, w, 4);
        c.SetColour(kGoldDeep);
        c.Fill();
        serif.SetPixelSize(p == 0 ? 24 : 18);
        lobbypaint::TextCentred(c, serif, kNumbers[p], x + w / 2, y + (274 - y) / 2 - (p == 0 ? 14 : 10), kGoldDeep,
                                kWhite.WithAlpha(0));
    }
    // The results board.
    furniture::LacquerPlate(c, 40, 278, 590, 116, 8);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(10);
    lobbypaint::TextCentred(c, bold, "PLACE", 92, 286, kGoldLight, kBlack.WithAlpha(150));
    lobbypaint::TextAt(c, bold, "HORSE", 144, 286, kGoldLight, kBlack.WithAlpha(150));
    lobbypaint::TextCentred(c, bold, "LENGTHS BEHIND", 390, 286, kGoldLight, kBlack.WithAlpha(150));
    lobbypaint::TextCentred(c, bold, "PAYOUT", 537, 286, kGoldLight, kBlack.WithAlpha(150));
    static const char* const kPlaces[5] = {"1st", "2nd", "3rd", "4th", "5th"};
    bold.SetPixelSize(11);
    for (int i = 0; i < 5; ++i) {
        // Row positions come from the header, because the strips, lengths and payouts are laid
        // over this picture at the same heights.
        const int y = horseart::kStandingsRowY[static_cast<size_t>(i)];
        if (i % 2 == 0) {
            cairo_rectangle(cr, 48, y, 574, 17);
            c.SetColour(Colour{255, 255, 255, 16});
            c.Fill();
        }
        lobbypaint::TextCentred(c, bold, kPlaces[i], 92, y + 2, i < 3 ? kGold : kCream, kBlack.WithAlpha(150));
    }
    return lobbypaint::Grained(c.ToImage(), 120022, 2);
}

// The horse's strip on the results board: silks tile and name.
std::vector<Image> HorseArtColourStrips(FontLibrary& fonts) {
    std::vector<Image> cels;
    FontFace& bold = fonts.Face(kSansBold);
    for (int cel = 0; cel < 5; ++cel) {
        const Runner& r = RunnerOf(4 - cel);
        Canvas c(190, 16);
        horsepaint::SilkBadge(c, bold, r, 0, 0, 26, 16);
        // Set after the badge, which is given the same face, so the name comes out at 11 pixels in
        // each cel.
        bold.SetPixelSize(11);
        lobbypaint::TextAt(c, bold, r.name, 32, 2, kCream, kBlack.WithAlpha(170));
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A rosette for place p in the horse's silks: ribbon tails of the place's
// colour, a pleated ring, the silks in the middle and the name under it.
std::vector<HorseArtCel> HorseArtRosettes(FontLibrary& fonts, int place) {
    // The place, 0 to 2, indexes the ribbon colours, the words and the rosette positions, so
    // another value would read past their ends.
    const Colour ribbon[3] = {Colour{30, 70, 190}, Colour{200, 30, 40}, Colour{240, 200, 40}};
    static const char* const kWords[3] = {"WINNER", "SECOND", "THIRD"};
    std::vector<HorseArtCel> cels;
    FontFace& bold = fonts.Face(kSansBold);
    const double radius = place == 0 ? 40 : 32;
    for (int cel = 0; cel < 5; ++cel) {
        const Runner& r = RunnerOf(4 - cel);
        const int w = 150, h = 140;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        // The 4 pixels above the disc leave room for the pleats, which reach 1.06 times the
        // radius: 42.4 of the 44 available for the winner.
        const double cx = w / 2.0, cy = radius + 4;
        const Colour band = ribbon[place];
        for (int side = -1; side <= 1; side += 2) {
            // The tails are drawn first so that the disc hides where they start. For the winner
            // they end near y 122, behind the name card, which begins at 118.
            cairo_move_to(cr, cx + side * 6, cy);
            cairo_line_to(cr, cx + side * (radius * 0.7), cy + radius * 1.9);
            cairo_line_to(cr, cx + side * (radius * 0.45), cy + radius * 1.75);
            cairo_line_to(cr, cx + side * (radius * 0.3), cy + radius * 1.95);
            cairo_line_to(cr, cx - side * 8, cy);
            cairo_close_path(cr);
            c.SetHorizontalGradient(cx - radius, cx + radius, {band.Lighter(0.3), band.Lighter(-0.3)});
            c.Fill();
        }
        // The pleats are 24 overlapping discs 15 degrees apart. The even number lets the two
        // shades alternate all the way round without two alike meeting at the join.
        for (int k = 0; k < 24; ++k) {
            const double a = k * 2 * kHorseArtPi / 24;
            EllipsePath(cr, cx + std::cos(a) * radius * 0.8, cy + std::sin(a) * radius * 0.8, radius * 0.26,
                        radius * 0.26);
            c.SetColour(k % 2 ? band : band.Lighter(0.25));
            c.Fill();
        }
        EllipsePath(cr, cx, cy, radius * 0.66, radius * 0.66);
        c.SetVerticalGradient(cy - radius, cy + radius, {kGoldLight, kGoldDeep});
        c.Fill();
        horsepaint::SilkBadge(c, bold, r, cx - radius * 0.46, cy - radius * 0.4, radius * 0.92, radius * 0.8);
        bold.SetPixelSize(place == 0 ? 10 : 9);
        lobbypaint::TextCentred(c, bold, kWords[place], cx, cy + radius * 0.62 - 5, kWhite, kBlack.WithAlpha(170));
        // The name on a small card under the ribbons.
        furniture::IvoryCard(c, 15, h - 22, w - 30, 20, 5);
        bold.SetPixelSize(10);
        lobbypaint::TextCentred(c, bold, r.name, cx, h - 17, kInk, kWhite.WithAlpha(0));
        // The canvas is shifted so that the disc's centre falls on its place in the table: the
        // winner's corner is 320 - 75 = 245 across and 100 - 44 = 56 down. Its name card then ends
        // at y 194, just above the step at 198.
        cels.push_back({c.ToImage(), kRosetteX[place] - w / 2, kRosetteY[place] - static_cast<int>(cy)});
    }
    return cels;
}

// The sign over the winner's circle, its bulbs chasing round it.
std::vector<HorseArtCel> HorseArtOfficialSign(FontLibrary& fonts) {
    std::vector<HorseArtCel> cels;
    FontFace& serif = fonts.Face(kSerifBold);
    const int w = 300, h = 52;
    for (int cel = 0; cel < 6; ++cel) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        furniture::LacquerPlate(c, 2, 2, w - 4, h - 4, 10);
        serif.SetPixelSize(24);
        lobbypaint::TextCentred(c, serif, "OFFICIAL RESULT", w / 2.0, 12, kGoldLight, kBlack.WithAlpha(200));
        // Counts the bulbs within one cel, so the order of the four loops below, clockwise from
        // the top left, decides which bulbs light up.
        int k = 0;
        auto bulb = [&](double x, double y) {
            // One bulb in three is lit, and a step to the next cel moves the light back by one:
            // cel 0 lights numbers 0, 3, 6 and cel 1 lights 2, 5, 8. The pattern repeats after
            // three cels, so the six hold two rounds.
            const bool lit = (k++ + cel) % 3 == 0;
            if (lit) lobbypaint::Glow(c, x, y, 6, Colour{255, 230, 150}, 0.8);
            EllipsePath(cr, x, y, 2.2, 2.2);
            c.SetColour(lit ? Colour{255, 250, 220} : Colour{150, 120, 60});
            c.Fill();
        };
        for (double x = 12; x <= w - 12; x += 12) bulb(x, 6.5);
        for (double y = 18; y <= h - 18; y += 12) bulb(w - 6.5, y);
        for (double x = w - 12; x >= 12; x -= 12) bulb(x, h - 6.5);
        for (double y = h - 18; y >= 18; y -= 12) bulb(6.5, y);
        // At x 170 a sign 300 wide is centred on the screen. The top belongs at y 12, less the
        // prop's own position, which is added back on drawing.
        cels.push_back({c.ToImage(), 170, 12 - horseart::kStandingsPropY});
    }
    return cels;
}

// A trophy in a wreath of laurel, for either side of the rosettes.
Image HorseArtTrophy(bool mirrored) {
    Canvas c(104, 196);
    cairo_t* cr = c.cr();
    const double cx = 52;
    // Laurel.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 9; ++k) {
            // Nine leaves per side, from 27 to about 142 degrees, along an arch 44 pixels wide to
            // either side and 60 high.
            const double a = kHorseArtPi * (0.15 + 0.08 * k);
            const double x = cx + side * 44 * std::cos(a), y = 96 - 60 * std::sin(a) + 40;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // A leaf at 90 degrees stands upright and the others turn with the arch, with the sign
            // reversed on the other side. Saving and restoring keeps the move and the turn from
            // adding up from leaf to leaf.
            cairo_rotate(cr, side * (a - kHorseArtPi / 2));
            EllipsePath(cr, 0, 0, 4, 9);
            c.SetColour(Colour{60, 130, 60}.Lighter(0.05 * (k % 3)));
            c.Fill();
            cairo_restore(cr);
        }
    // Cup, handles, stem and plinth.
    cairo_move_to(cr, cx - 28, 40);
    cairo_curve_to(cr, cx - 28, 80, cx - 14, 96, cx, 98);
    cairo_curve_to(cr, cx + 14, 96, cx + 28, 80, cx + 28, 40);
    cairo_close_path(cr);
    c.SetHorizontalGradient(cx - 28, cx + 28, {kGoldDeep, kGoldLight, kGold, kGoldDeep});
    c.Fill();
    EllipsePath(cr, cx, 40, 28, 6);
    c.SetColour(kGoldDeep.Lighter(-0.3));
    c.Fill();
    for (int side = -1; side <= 1; side += 2) {
        // Starting a new sub-path keeps the handle's circle from being joined to an earlier point
        // by a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * 30, 58, 11, 0, 2 * kHorseArtPi);
        c.SetColour(kGold);
        c.Stroke(4);
    }
    cairo_rectangle(cr, cx - 5, 96, 10, 24);
    c.SetHorizontalGradient(cx - 5, cx + 5, {kGoldDeep, kGoldLight, kGoldDeep});
    c.Fill();
    c.RoundedRect(cx - 26, 120, 52, 16, 3);
    c.SetVerticalGradient(120, 136, {Colour{70, 40, 24}, Colour{36, 20, 12}});
    c.Fill();
    c.RoundedRect(cx - 16, 124, 32, 8, 2);
    c.SetColour(kGoldLight);
    c.Fill();
    // A horse's head embossed on the cup.
    EllipsePath(cr, cx + (mirrored ? 4 : -4), 64, 9, 12);
    c.SetColour(kGoldDeep.WithAlpha(150));
    c.Fill();
    Image image = c.ToImage();
    // The finished picture is flipped as a whole, so the cup's highlight, which lies left of its
    // middle, changes sides and the pair is lit symmetrically.
    return mirrored ? Mirrored(image) : image;
}

}  // namespace

// Fills the pack screen by screen: horses and track, race card, photo, standings. Full backgrounds
// go through AddPicture, while sprites that need placed or several cels go through HorseArtEncode.
// The numbers come from the header, which the preview uses as well to find the sprites again.
void AddHorseRacingViews(Pack& pack, FontLibrary& fonts) {
    using namespace horseart;
    AddHorseViews(pack, fonts);
    lobbypaint::AddPicture(pack, kTrackBackgrounds[0], HorseArtStartView());
    lobbypaint::AddPicture(pack, kTrackBackgrounds[1], HorseArtFarSideView());
    lobbypaint::AddPicture(pack, kTrackBackgrounds[2], HorseArtHomeStretchView());
    for (int view = 0; view < 3; ++view)
        HorseArtAdd(pack, kTrackOverlays[static_cast<size_t>(view)], {HorseArtCel{HorseArtOverlay(view), 0, 0}});
    HorseArtAdd(pack, kRaceFrame, {HorseArtCel{HorseArtRaceFrame(fonts), 0, 0}});
    HorseArtAdd(pack, kMarkers, HorseArtMarkers(fonts));

    lobbypaint::AddPicture(pack, kCardBackground, HorseArtCard(fonts));
    HorseArtAddImages(pack, kRaceButton, HorseArtButton(fonts, "RACE!", 148, 34, true));
    HorseArtAddImages(pack, kClearButton, HorseArtButton(fonts, "CLEAR", 116, 34, false));
    static const char* const kTypes[3] = {"WIN", "PLACE", "SHOW"};
    for (int t = 0; t < 3; ++t) HorseArtAddImages(pack, kTypeRadios[static_cast<size_t>(t)], HorseArtRadio(fonts, kTypes[t]));
    HorseArtAddImages(pack, kBetBoxFrame, {HorseArtBetBox(fonts)});
    HorseArtAdd(pack, kFlash, HorseArtFlash());
    HorseArtAdd(pack, kChip, HorseArtChips());
    HorseArtAdd(pack, kCardProp, HorseArtCardHorse());

    lobbypaint::AddPicture(pack, kPhotoBackground, HorseArtPhotoBackground());
    HorseArtAdd(pack, kPhotoOverlay, {HorseArtCel{HorseArtPhotoOverlay(fonts), 0, 0}});
    HorseArtAddImages(pack, kPhotoButton, HorseArtButton(fonts, "RESULTS", 148, 34, true));

    lobbypaint::AddPicture(pack, kStandingsBackground, HorseArtStandings(fonts));
    HorseArtAddImages(pack, kColourStrip, HorseArtColourStrips(fonts));
    for (int p = 0; p < 3; ++p) HorseArtAdd(pack, kRosettes[static_cast<size_t>(p)], HorseArtRosettes(fonts, p));
    HorseArtAdd(pack, kStandingsProp, HorseArtOfficialSign(fonts));
    HorseArtAddImages(pack, kHeaderLeft, {HorseArtTrophy(false)});
    HorseArtAddImages(pack, kHeaderRight, {HorseArtTrophy(true)});
    HorseArtAddImages(pack, kNextRaceButton, HorseArtButton(fonts, "NEXT RACE", 140, 34, true));
    HorseArtAddImages(pack, kLeaveButton, HorseArtButton(fonts, "LEAVE", 140, 34, false));
}

namespace {

// The race's screens put together from the pack as the race display
// places them, for looking at while drawing.
class HorseArtScene {
public:
    // Keeps a reference and copies nothing, so the pack has to outlive the scene.
    explicit HorseArtScene(const Pack& pack) : pack_(pack) {}
    // Adds the cel's stored offset to the given position, which is why horses and markers can be
    // drawn at 0, 0. A cel number out of range draws nothing, whereas a sprite number that isn't
    // in the pack throws from Cels.
    void Draw(Image& screen, int view, int cel, int x = 0, int y = 0) {
        const std::vector<PlacedCel>& cels = Cels(view);
        if (cel < 0 || cel >= static_cast<int>(cels.size())) return;
        const PlacedCel& p = cels[static_cast<size_t>(cel)];
        CompositeOver(screen, p.image, x + p.x, y + p.y);
    }
    // Text in sprite font `font`, justified in a box as the engine's flags say.
    void Text(Image& screen, int font, const std::string& text, int x, int y, int w, int h, int just) {
        const FontRow& row = fonts[static_cast<size_t>(font)];
        // The width is summed before anything is drawn, since right and centred text need it to
        // find their start. It includes the letter spacing after the last glyph.
        int width = 0;
        for (unsigned char ch : text)
            width += Cels(row.resource)[static_cast<size_t>(SpriteFontCel(GlyphIndexOf(kFontSprite, ch)))].image.width +
                     row.letterSpacing;
        int tx = x;
        // The flags add up: 2 is right, 32 is centred across and 16 is centred down, so 18 means
        // right and middle, and 48 centred both ways. If 2 and 32 are both set, 32 wins because it
        // is applied last. Text 40 wide centred in a box of 100 at x 17 starts at 47.
        if (just & 2) tx = x + w - width;
        if (just & 32) tx = x + (w - width) / 2;
        const int ty = (just & 16) ? y + (h - row.lineHeight) / 2 : y;
        // The unsigned type keeps character codes above 127 from turning negative before the glyph
        // lookup. Glyphs go edge to edge by image width plus spacing, and their stored offsets
        // aren't used, unlike in Draw.
        for (unsigned char ch : text) {
            const PlacedCel& g = Cels(row.resource)[static_cast<size_t>(SpriteFontCel(GlyphIndexOf(kFontSprite, ch)))];
            CompositeOver(screen, g.image, tx, ty);
            tx += g.image.width + row.letterSpacing;
        }
    }

private:
    const std::vector<PlacedCel>& Cels(int number) {
        // Decoded sprites are kept by number, so the entries are searched and decoded once per
        // sprite. The returned reference stays good while further sprites are added, because a
        // std::map doesn't move its elements.
        auto found = cache_.find(number);
        if (found != cache_.end()) return found->second;
        for (const Pack::Entry& e : pack_.Entries())
            if (e.type == kResTEX && e.number == number) return cache_[number] = DecodePlacedCels(e);
        // A missing sprite stops the preview with its number instead of leaving a hole in the
        // picture.
        throw std::runtime_error("preview: no sprite " + std::to_string(number));
    }
    const Pack& pack_;
    std::map<int, std::vector<PlacedCel>> cache_;
};

Image HorseArtOpaque(Image image) {
    // Sets just the alpha, so the PNG has no see-through areas and the colours stay as composited.
    for (RGBA& p : image.pixels) p.alpha = 255;
    return image;
}

}  // namespace

// Draws eight sample screens from the sprites as they come back out of the pack, so the pictures
// show the reduced palettes and the stored offsets. It has to run once AddHorseRacingViews and the
// two text fonts used here, 106 and 25, have filled the pack.
void WriteHorseRacingPreview(const Pack& pack, const char* folder) {
    using namespace horseart;
    HorseArtScene s(pack);
    const std::string out(folder);
    {
        Image screen(640, 480);
        s.Draw(screen, kCardBackground, 0);
        s.Draw(screen, kCardProp, 3, kCardPropX, kCardPropY);
        const char* odds[5][3] = {{"3 - 1 ", "2 - 1 ", "3 - 2 "}, {"5 - 1 ", "3 - 1 ", "2 - 1 "},
                                  {"9 - 1 ", "6 - 1 ", "3 - 1 "}, {"14 - 1 ", "9 - 1 ", "5 - 1 "},
                                  {"18 - 1 ", "12 - 1 ", "7 - 1 "}};
        // With the 17 taken off below, the WIN box runs from x 285 to 370, and right-justified
        // prices end inside the well, whose edge is at 379.
        const int oddsX[3] = {302, 403, 490};
        for (int h = 0; h < 5; ++h)
            for (int t = 0; t < 3; ++t) s.Text(screen, 106, odds[h][t], oddsX[t] - 17, 161 - 16 * h, 85, 15, 18);
        for (int h = 0; h < 5; ++h) {
            s.Draw(screen, kBetBoxFrame, 0, 18, kBoxY[static_cast<size_t>(h)]);
            // Cel 3 marks the chosen type. The sample bets are horse 1 to win and horse 3 to show;
            // the stakes, chips and payouts below belong to these two.
            for (int t = 0; t < 3; ++t)
                s.Draw(screen, kTypeRadios[static_cast<size_t>(t)], (h == 1 && t == 0) || (h == 3 && t == 2) ? 3 : 0,
                       kRadioX[static_cast<size_t>(t)], RadioY(h));
        }
        const int rowY[5] = {372, 339, 305, 271, 238};
        // The sample adds up: 20 at 5 - 1 pays 100 and 10 at 5 - 1 pays 50, which gives the totals
        // of 30 and 150 further down.
        s.Text(screen, 25, "20", 18 + 5, kBoxY[1] + 4, 90 - 10, 25 - 8, 48);
        s.Text(screen, 25, "10", 18 + 5, kBoxY[3] + 4, 90 - 10, 25 - 8, 48);
        s.Text(screen, 25, "5 - 1", 456, rowY[1], 50, 15, 18);
        s.Text(screen, 25, "$100.00", 520, rowY[1], 100, 15, 48);
        s.Text(screen, 25, "5 - 1", 456, rowY[3], 50, 15, 18);
        s.Text(screen, 25, "$50.00", 520, rowY[3], 100, 15, 48);
        // Chip cels run backwards, so cel 3 is horse 1 and cel 1 is horse 3. The heights step up
        // by 16 per horse, like the odds rows.
        s.Draw(screen, kChip, 3, 30, 154 - 16);
        s.Draw(screen, kChip, 1, 30, 154 - 48);
        s.Text(screen, 25, "$30.00", 17, 414, 100, 15, 48);
        s.Text(screen, 25, "$150.00", 520, 414, 100, 15, 48);
        s.Draw(screen, kFlash, 0, kFlashX, kFlashY);
        s.Draw(screen, kClearButton, 0, 355, 439);
        s.Draw(screen, kRaceButton, 3, 480, 439);
        WritePreviewPng(HorseArtOpaque(std::move(screen)), out + "/horse-card.png", 1);
    }
    // The cel of the front runner in each view, somewhere along the lane so that the whole field
    // is in motion.
    const int leaders[3] = {50, 40, 36};
    for (int view = 0; view < 3; ++view) {
        Image screen(640, 480);
        s.Draw(screen, kTrackBackgrounds[static_cast<size_t>(view)], 0);
        // The remainder spreads the field: horses 0 to 4 trail by 0, 6, 12, 3 and 9 cels, so the
        // first view shows cels 50, 44, 38, 47 and 41. Horse 4 is drawn first and horse 0 last, so
        // lower numbers cover higher ones.
        for (int h = 4; h >= 0; --h) s.Draw(screen, kHorseViews[h][view], leaders[view] - 3 * ((h * 7) % 5));
        s.Draw(screen, kTrackOverlays[static_cast<size_t>(view)], 0);
        s.Draw(screen, kRaceFrame, 0);
        // The even cel 8 - 2h is horse h unbacked, and adding 1 gives the starred one. The rows
        // show horses 2, 3, 4, 0 and 1, and the second row asks for cel 3, horse 3 with its star.
        for (int i = 0; i < 5; ++i) s.Draw(screen, kMarkers, 8 - 2 * ((i + 2) % 5) + (i == 1), 0, 20 * i);
        WritePreviewPng(HorseArtOpaque(std::move(screen)), out + "/horse-track" + std::to_string(view) + ".png", 1);
    }
    {
        // Start and finish of the race, all the field at the gate and at the line.
        Image screen(640, 480);
        s.Draw(screen, kTrackBackgrounds[0], 0);
        // Cel 0 of this view is the standing pose, so the field is seen waiting behind the gate.
        for (int h = 4; h >= 0; --h) s.Draw(screen, kHorseViews[h][0], 0);
        s.Draw(screen, kTrackOverlays[0], 0);
        s.Draw(screen, kRaceFrame, 0);
        WritePreviewPng(HorseArtOpaque(std::move(screen)), out + "/horse-gate.png", 1);
        Image finish(640, 480);
        s.Draw(finish, kTrackBackgrounds[2], 0);
        // Indexed by horse number, not by finishing place.
        const int cels[5] = {45, 39, 42, 30, 45};
        for (int h = 4; h >= 0; --h) s.Draw(finish, kHorseViews[h][2], cels[h]);
        s.Draw(finish, kTrackOverlays[2], 0);
        s.Draw(finish, kRaceFrame, 0);
        WritePreviewPng(HorseArtOpaque(std::move(finish)), out + "/horse-finish.png", 1);
    }
    {
        Image screen(640, 480);
        s.Draw(screen, kPhotoBackground, 0);
        const int cels[5] = {10, 10, 7, 4, 9};
        // Extra pixels to the left, finer than one cel allows. Horses 0 and 1 share cel 10, and
        // the shifts of 5 and 9 put them 4 pixels apart, a finish close enough to need the print.
        const int shift[5] = {5, 9, 0, 0, 0};
        for (int h = 4; h >= 0; --h) s.Draw(screen, kHorseViews[h][3], cels[h], -shift[h], 0);
        // The mount goes on after the horses, so it cuts off what runs past the print, and before
        // the button, which sits on it.
        s.Draw(screen, kPhotoOverlay, 0);
        s.Draw(screen, kPhotoButton, 0, 480, 439);
        WritePreviewPng(HorseArtOpaque(std::move(screen)), out + "/horse-photo.png", 1);
    }
    {
        Image screen(640, 480);
        s.Draw(screen, kStandingsBackground, 0);
        // The horse at each place: horse 2 wins, then 0, 4, 1 and 3. The rosette and strip sprites
        // store horses in reverse, hence 4 - order[p] below; the winner is cel 2 and the runner-up
        // cel 4.
        const int order[5] = {2, 0, 4, 1, 3};
        for (int p = 0; p < 3; ++p) s.Draw(screen, kRosettes[static_cast<size_t>(p)], 4 - order[p]);
        s.Draw(screen, kStandingsProp, 2, 0, kStandingsPropY);
        s.Draw(screen, kHeaderLeft, 0, kHeaderLeftX, kHeaderY);
        s.Draw(screen, kHeaderRight, 0, kHeaderRightX, kHeaderY);
        const char* pays[5] = {"$0.00", "$0.00", "$90.00", "$0.00", "$0.00"};
        for (int p = 0; p < 5; ++p) {
            const int y = kStandingsRowY[static_cast<size_t>(p)];
            s.Draw(screen, kColourStrip, 4 - order[p], 139, y);
            // Sample distances: 0 for the winner, then 3, 5, 7 and 9.
            s.Text(screen, 106, std::to_string(p == 0 ? 0 : 2 * p + 1), 340, y, 100, 15, 48);
            s.Text(screen, 106, pays[p], 445, y, 185, 15, 48);
        }
        s.Draw(screen, kNextRaceButton, 0, 428, 396);
        s.Draw(screen, kLeaveButton, 0, 488, 434);
        WritePreviewPng(HorseArtOpaque(std::move(screen)), out + "/horse-standings.png", 1);
    }
}
