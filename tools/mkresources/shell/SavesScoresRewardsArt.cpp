// The saved-game dialog's parts, the high-score board and the rewards tag,
// in the kit's navy, ivory and gold, and the rewards tag's four sounds.

#include <cairo.h>

#include <cmath>

#include "mkresources/kit/DialogPieces.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/SongMix.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"
#include "mkresources/core/ArtNoise.h"

namespace {

using namespace theme;

constexpr int kSavePanels = 3200234;
constexpr int kEditFrame = 3200233;
constexpr int kSavedGamesFrame = 3200236;
constexpr int kSavedGamesHighlight = 3200238;
constexpr int kScoreBoard = 2505000;
constexpr int kScoreBoardSheen = 2505001;
constexpr int kTagW = 313, kTagH = 49;
// The button sits above the balance plate, clear of the trigger lines.
constexpr double kButtonX = 86, kButtonY = 15;

// The save dialog's own panels: its help box stands on the left, under the list.
// A navy strip behind the "Saved on:" label.
Image DrawSavePanels() {
    Canvas c(560, 390);
    c.DrawImage(DrawDialogWithHelpTab(560, 390, 14.5, 246.5), 0, 0);
    DrawHeaderStrip(c, 334, 259, 220, 22);
    return c.ToImage();
}

// The trough a scroll thumb runs in.
void DrawScrollTrough(Canvas& c, double x, double y, double w, double h) {
    c.RoundedRect(x, y, w, h, 3);
    c.SetColour(Colour{222, 226, 238});
    cairo_fill_preserve(c.cr());
    c.SetColour(kPanelEdge.WithAlpha(140));
    c.Stroke(1);
}

// The saved games: a navy header for the label, a white well of six rows
// with a scroll bar down its right side.
Image DrawSavedGamesFrame() {
    constexpr int w = 306, h = 132;
    Canvas c(w, h);
    DrawHeaderStrip(c, 1, 0, w - 2, 20);
    DrawRecessedWell(c, 1, 20, w - 2, h - 21, 3, true);
    DrawScrollTrough(c, 285.5, 38.5, 15, 69);
    c.SetColour(kNavyLight.WithAlpha(22));
    for (int row = 1; row < 6; ++row) cairo_rectangle(c.cr(), 6, 24 + 16 * row, 276, 1);
    c.Fill();
    return c.ToImage();
}

// The selected saved game: a navy bar with a gold line along its foot.
Image DrawSavedGamesHighlight() {
    constexpr int w = 275, h = 16;
    Canvas c(w, h);
    c.RoundedRect(0, 0, w, h, 3);
    c.SetVerticalGradient(0, h, {kNavyLight, kNavy});
    cairo_fill(c.cr());
    c.SetColour(kGold.WithAlpha(200));
    cairo_rectangle(c.cr(), 3, h - 1, w - 6, 1);
    c.Fill();
    c.SetColour(kWhite.WithAlpha(40));
    cairo_rectangle(c.cr(), 2, 1, w - 4, 6);
    c.Fill();
    return c.ToImage();
}

// The name box: a header for "Save game as:" over a white well.
Image DrawSaveNameFrame() {
    constexpr int w = 270, h = 46;
    Canvas c(w, h);
    DrawHeaderStrip(c, 1, 0, w - 2, 20);
    DrawRecessedWell(c, 1, 19, w - 2, h - 20, 3, true);
    return c.ToImage();
}

// The high-score board: a midnight panel in a double gold frame, a lit
// band for the champion beside a spotlight, and faint rules under the rest.
Image DrawScoreBoard() {
    constexpr int w = 600, h = 410;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundedRect(1, 1, w - 2, h - 2, 14);
    c.SetVerticalGradient(0, h, {Colour{26, 38, 88}, kNavyDark, Colour{10, 14, 34}});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep);
    c.Stroke(3);
    c.RoundedRect(8.5, 8.5, w - 17, h - 17, 10);
    c.SetColour(kGold.WithAlpha(150));
    c.Stroke(1);
    // A soft glow behind the title.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, 30, 10, w / 2.0, 30, 280);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.98, 0.86, 0.45, 0.28);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.98, 0.86, 0.45, 0.0);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, 10, 10, w - 20, 80);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // The champion's band and the spotlight on the holder's stage.
    c.RoundedRect(100, 96, 400, 44, 8);
    c.SetHorizontalGradient(100, 500, {kGoldDeep.WithAlpha(60), kGold.WithAlpha(110), kGoldDeep.WithAlpha(60)});
    cairo_fill(cr);
    cairo_pattern_t* spot = cairo_pattern_create_radial(140, 110, 4, 140, 118, 64);
    cairo_pattern_add_color_stop_rgba(spot, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(spot, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, spot);
    cairo_arc(cr, 140, 118, 64, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(spot);
    // Rules under places 2 to 10, and a dot before each number.
    for (int p = 1; p < 10; ++p) {
        const double y = 138 + 24 * p + 23.5;
        c.SetHorizontalGradient(120, 470, {kGold.WithAlpha(0), kGold.WithAlpha(70), kGold.WithAlpha(0)});
        cairo_rectangle(cr, 120, y, 350, 1);
        c.Fill();
    }
    // Stars at the corners.
    auto star = [&](double cx, double cy, double r) {
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.42 : r;
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        c.SetColour(kGoldLight);
        c.Fill();
    };
    for (double x : {34.0, w - 34.0}) {
        star(x, 34, 10);
        star(x, h - 34, 7);
    }
    return c.ToImage();
}

// A faint sheen over the board's top half.
Image DrawScoreBoardSheen() {
    constexpr int w = 600, h = 410;
    Canvas c(w, h);
    c.RoundedRect(12, 12, w - 24, 70, 10);
    c.SetVerticalGradient(12, 82, {kWhite.WithAlpha(40), kWhite.WithAlpha(0)});
    c.Fill();
    return c.ToImage();
}

// ---- the rewards tag (313 x 49, every part drawn from the tag's corner) ----

// The tag's body; `open` 0 to 1 shows how far it has slid out.
Image DrawTagBody(double open) {
    Canvas c(kTagW, kTagH);
    cairo_t* cr = c.cr();
    const double left = 4 + (1 - open) * 270;
    c.RoundedRect(left, 28.5, kTagW - 2 - left, 19, 9);
    c.SetVerticalGradient(28, 48, {kNavyLight, kNavyDark});
    cairo_fill_preserve(cr);
    c.SetColour(kGold);
    c.Stroke(1.2);
    return c.ToImage();
}

std::vector<Image> DrawTagCels(bool opening) {
    std::vector<Image> cels;
    for (int i = 0; i < 6; ++i) cels.push_back(DrawTagBody(opening ? i / 5.0 : 1 - i / 5.0));
    return cels;
}

// The round button at the tag's right end: a gold coin with a star (open)
// or a plain coin with an arrow to pull the tag out (closed).
std::vector<Image> DrawTagButton(bool open) {
    std::vector<Image> cels;
    for (int state = 0; state < kit::kButtonCels; ++state) {
        Canvas c(kTagW, kTagH);
        cairo_t* cr = c.cr();
        const double cx = kButtonX, cy = kButtonY, r = 10;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        c.SetVerticalGradient(cy - r, cy + r, {state == 1 ? kGoldDeep : kGoldLight, state == 1 ? kGoldLight : kGoldDeep});
        cairo_fill_preserve(cr);
        c.SetColour(kNavyDark);
        c.Stroke(1.2);
        cairo_move_to(cr, cx + (open ? 4 : -4), cy - 5);
        cairo_line_to(cr, cx + (open ? -3 : 3), cy);
        cairo_line_to(cr, cx + (open ? 4 : -4), cy + 5);
        c.SetColour(state == 2 ? kGrey : kNavy);
        c.Stroke(2.2);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The glint that crosses the button now and then.
std::vector<Image> DrawTagGlint() {
    std::vector<Image> cels;
    for (int i = 0; i < 6; ++i) {
        Canvas c(kTagW, kTagH);
        const double cx = kButtonX, cy = kButtonY;
        if (i > 0) {
            const double s = i < 4 ? i * 2.5 : (6 - i) * 3.0;
            cairo_t* cr = c.cr();
            cairo_move_to(cr, cx - s, cy - s);
            cairo_line_to(cr, cx + s, cy + s);
            cairo_move_to(cr, cx + s, cy - s);
            cairo_line_to(cr, cx - s, cy + s);
            c.SetColour(kWhite.WithAlpha(200));
            c.Stroke(1.4);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The balance's ivory plate at the tag's left.
Image DrawBalanceBackdrop() {
    Canvas c(kTagW, kTagH);
    c.RoundedRect(0.5, 31.5, 100, 16, 5);
    c.SetVerticalGradient(31, 48, {kIvory, kIvoryShade});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGoldDeep);
    c.Stroke(1);
    return c.ToImage();
}

// The triggers' box: one line (cel 0) or all four (cel 1).
std::vector<Image> DrawTriggerBox() {
    std::vector<Image> cels;
    for (int lines : {1, 4}) {
        Canvas c(kTagW, kTagH);
        const double top = 47 - 11 * lines - 3;
        c.RoundedRect(106.5, top + 0.5, 205, 46 - top, 5);
        c.SetVerticalGradient(top, 47, {kCream, kIvoryShade});
        cairo_fill_preserve(c.cr());
        c.SetColour(kPanelEdge);
        c.Stroke(1);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A gold outline when the pointer is over the open tag.
Image DrawTagHighlight() {
    Canvas c(kTagW, kTagH);
    c.RoundedRect(2.5, 27.5, kTagW - 5, 21, 10);
    c.SetColour(kGoldLight.WithAlpha(170));
    c.Stroke(1.5);
    return c.ToImage();
}

// ---- sounds ---------------------------------------------------------------

constexpr long kRate = 22050;

// A bell-like chime of the given notes, each starting `step` seconds later.
std::vector<float> Chime(std::initializer_list<int> notes, double step, double ring) {
    std::vector<float> out(static_cast<size_t>((step * notes.size() + ring) * kRate), 0.0f);
    int k = 0;
    for (int midi : notes) {
        const double hz = MidiToHz(midi);
        const size_t first = static_cast<size_t>(k++ * step * kRate);
        for (size_t i = 0; first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double env = std::exp(-t * 6.0) * std::min(1.0, t / 0.004);
            out[first + i] += static_cast<float>(env * (std::sin(2 * M_PI * hz * t) + 0.35 * std::sin(2 * M_PI * 2.76 * hz * t)));
        }
    }
    NormaliseSound(out, 0.7f);
    return out;
}

// A short airy slide up (opening) or down (closing).
std::vector<float> Swish(bool up) {
    std::vector<float> out(static_cast<size_t>(0.22 * kRate), 0.0f);
    ArtNoise noise(up ? 4401 : 4402);
    double low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / out.size();
        const double cut = 0.05 + 0.25 * (up ? t : 1 - t);
        low += cut * (SoundNoise(noise) - low);
        out[i] = static_cast<float>(low * std::sin(M_PI * t));
    }
    NormaliseSound(out, 0.5f);
    return out;
}

}  // namespace

void AddSavesScoresRewardsViews(Pack& pack, FontLibrary&) {
    AddKitSprite(pack, kSavePanels, OneCel(DrawSavePanels()));
    AddKitSprite(pack, kEditFrame, OneCel(DrawSaveNameFrame()));
    AddKitSprite(pack, kSavedGamesFrame, OneCel(DrawSavedGamesFrame()));
    AddKitSprite(pack, kSavedGamesHighlight, OneCel(DrawSavedGamesHighlight()));
    AddKitSprite(pack, kScoreBoard, OneCel(DrawScoreBoard()));
    AddKitSprite(pack, kScoreBoardSheen, OneCel(DrawScoreBoardSheen()));
    AddKitSprite(pack, 2600000, OneCel(DrawTagBody(1)));
    AddKitSprite(pack, 2600001, DrawTagButton(true));
    AddKitSprite(pack, 2600002, DrawTagButton(false));
    AddKitSprite(pack, 2600003, DrawTagGlint());
    AddKitSprite(pack, 2600004, DrawTagGlint());
    AddKitSprite(pack, 2600005, OneCel(DrawBalanceBackdrop()));
    AddKitSprite(pack, 2600006, DrawTriggerBox());
    AddKitSprite(pack, 2600007, OneCel(DrawTagHighlight()));
    AddKitSprite(pack, 2600008, DrawTagCels(true));
    AddKitSprite(pack, 2600009, DrawTagCels(false));
}

void AddRewardsTagSounds(Pack& pack) {
    const std::vector<float> sounds[] = {Chime({76, 79, 84, 88}, 0.07, 0.6), Swish(true), Swish(false),
                                         Chime({88}, 0, 0.12)};
    for (int i = 0; i < 4; ++i)
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, 2600000 + i, EncodeVorbis(sounds[i], 1, kRate, 0.5f));
}
