// The pick-one-of-nine bonus boards of the five machines: the board over
// the machine, the picks-left plaque, three looks of face-down tiles with
// their button cels, and each prize's reveal (the tile opening onto the
// prize), all placed by the machines' own board records.

#include <cairo.h>

#include <cmath>
#include <string>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/slots/VideoSlotArt.h"
#include "games/videoslots/MLVSlotTables.h"
#include "platform/resources/ResourceType.h"

namespace {

using namespace vslotart;
using namespace theme;

const char* kBoardFace = "DejaVuSans-Bold.ttf";

// Tiles are 8 pixels smaller than their spacing, which leaves the gap between them: a spacing of
// 100 gives a tile of 92. The box starts at the origin because each cel is drawn on its own
// canvas.
Box TileBox(const OneOfNineBoardSpec& b) { return {0, 0, b.tileSpacingX - 8.0, b.tileSpacingY - 8.0}; }

Image Board(FontLibrary& fonts, const MachineLook& look, const OneOfNineBoardSpec& b) {
    Canvas c(640, 480);
    // The board stops at row 320, short of the cabinet's meter panel at 322, so credits and win
    // stay in sight during the bonus.
    c.RoundedRect(4, 2, 632, 318, 16);
    c.SetVerticalGradient(2, 320, {look.main.Lighter(0.15), look.dark, Colour{8, 6, 10}});
    c.Fill();
    lobbypaint::Glow(c, 320, 160, 320, look.accent, 0.25);
    c.RoundedRect(4, 2, 632, 318, 16);
    c.SetColour(look.accent);
    c.Stroke(3);
    // The tiles' bed.
    const double x0 = b.firstTileX - 10, y0 = b.firstTileY - 8;
    // The last tile already ends 8 pixels before its spacing does, so adding 12 and 8 gives equal
    // margins: 10 pixels at left and right, 8 above and below.
    const double w = b.columns * b.tileSpacingX + 12, h = b.rows * b.tileSpacingY + 8;
    c.RoundedRect(x0, y0, w, h, 12);
    c.SetColour(kBlack.WithAlpha(120));
    c.Fill();
    // The left panel: the bonus's name and how to play.
    const double panelW = std::max(150.0, x0 - 24);
    Title(c, fonts, "BONUS", 12 + panelW / 2, 40, 34, look.accent.Lighter(0.3), look.main.Lighter(0.5));
    Text(c, fonts, kBoardFace, 13, "PICK A TILE", 12 + panelW / 2, 96, kWhite);
    Text(c, fonts, kBoardFace, 11, "Prizes go straight", 12 + panelW / 2, 126, kCream);
    Text(c, fonts, kBoardFace, 11, "to your credits", 12 + panelW / 2, 141, kCream);
    return c.ToImage();
}

// The plaque: cel n reads n picks left.
std::vector<Image> Counter(FontLibrary& fonts, const MachineLook& look, const OneOfNineBoardSpec& b) {
    std::vector<Image> cels;
    // The cel's index is the number it shows, so the order must stay 0 to 3.
    for (int n = 0; n <= 3; ++n) {
        // Drawn in the plaque's own frame: the board places it.
        Canvas c(104, 48);
        const Box p{0, 0, 104, 48};
        c.RoundedRect(p.x, p.y, p.w, p.h, 10);
        c.SetVerticalGradient(p.y, p.y + p.h, {kGoldLight, kGold, kGoldDeep});
        c.Fill();
        c.RoundedRect(p.x + 3, p.y + 3, p.w - 6, p.h - 6, 8);
        c.SetColour(look.dark);
        c.Fill();
        Text(c, fonts, kBoardFace, 10, "PICKS LEFT", p.x + p.w / 2, p.y + 6, kCream);
        Text(c, fonts, kBoardFace, 20, std::to_string(n), p.x + p.w / 2, p.y + 19, n ? kGoldLight : kGrey);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Draws a tile without its question mark, which Tiles adds on top; Reveals uses the bare back for
// its turning cels. State 1 is darker, state 3 lighter with a glow, and states 0 and 2 look the
// same.
void TileBack(Canvas& c, const MachineLook& look, const Box& t, int variant, int state) {
    const Colour base = state == 3 ? look.main.Lighter(0.35) : state == 1 ? look.main.Lighter(-0.2) : look.main;
    c.RoundedRect(t.x + 2, t.y + 2, t.w - 2, t.h - 2, 10);
    c.SetColour(kBlack.WithAlpha(140));
    c.Fill();
    c.RoundedRect(t.x, t.y, t.w - 2, t.h - 2, 10);
    c.SetVerticalGradient(t.y, t.y + t.h, {kGoldLight, kGoldDeep});
    c.Fill();
    c.RoundedRect(t.x + 4, t.y + 4, t.w - 10, t.h - 10, 8);
    c.SetVerticalGradient(t.y, t.y + t.h, {base.Lighter(0.3), base, base.Lighter(-0.5)});
    c.Fill();
    cairo_save(c.cr());
    c.RoundedRect(t.x + 4, t.y + 4, t.w - 10, t.h - 10, 8);
    cairo_clip(c.cr());
    // The clip is set in canvas coordinates first; then the origin moves to the tile's corner, as
    // the lattice is drawn from zero. The restore undoes both.
    cairo_translate(c.cr(), t.x, t.y);
    // Variants 0, 1 and 2 pass 12, 16 and 20, and this is all that tells the three looks apart.
    LatticePath(c.cr(), t.w, t.h, 12 + 4 * variant);
    c.SetColour(look.accent.WithAlpha(60));
    c.Stroke(1);
    cairo_restore(c.cr());
    // A question mark medallion.
    EllipsePath(c.cr(), t.x + t.w / 2 - 1, t.y + t.h / 2 - 1, t.h * 0.26, t.h * 0.26);
    c.SetColour(look.dark.WithAlpha(200));
    // Keeping the path lets the gold outline follow the same ellipse.
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold);
    c.Stroke(2);
    if (state == 3) lobbypaint::Glow(c, t.x + t.w / 2, t.y + t.h / 2, t.w * 0.6, kWhite, 0.3);
}

std::vector<std::vector<Image>> Tiles(FontLibrary& fonts, const MachineLook& look, const OneOfNineBoardSpec& b) {
    std::vector<std::vector<Image>> loops;
    const Box t = TileBox(b);
    // Three looks; the last loop is never drawn face down (random(last loop)).
    for (int variant = 0; variant < 4; ++variant) {
        std::vector<Image> cels;
        for (int state = 0; state < 4; ++state) {
            Canvas c(static_cast<int>(t.w), static_cast<int>(t.h));
            // The remainder gives the fourth loop the look of the first, while the cels follow the
            // button states 0 to 3 in order.
            TileBack(c, look, t, variant % 3, state);
            Text(c, fonts, kBoardFace, static_cast<int>(t.h * 0.32), "?", t.w / 2 - 1, t.h / 2 - t.h * 0.2, kGoldLight);
            cels.push_back(c.ToImage());
        }
        loops.push_back(std::move(cels));
    }
    return loops;
}

// The tile turning over onto its prize.
std::vector<std::vector<Image>> Reveals(FontLibrary& fonts, const MachineLook& look, const OneOfNineBoardSpec& b) {
    std::vector<std::vector<Image>> loops;
    const Box t = TileBox(b);
    // One loop per prize record, in list order, up to the end marker. A list without that marker
    // would be read past its end.
    for (const OneOfNineWinEntry* e = b.prizes; e->value != kOneOfNineListEnd; ++e) {
        std::vector<Image> cels;
        // The special values are tested before the amount is printed, so their codes do not show
        // up as numbers.
        const std::string word = e->value == kOneOfNineEndsBonus   ? "END"
                                 : e->value == kOneOfNineExtraPick ? "EXTRA"
                                                                   : std::to_string(e->value);
        const bool prize = e->value > 0;
        for (int step = 0; step < 6; ++step) {
            Canvas c(static_cast<int>(t.w), static_cast<int>(t.h));
            // The width goes 1, 0.55, then 0.35, 0.70, 1, 1: the back narrows for two cels and the
            // face widens from the third.
            const double squeeze = step < 2 ? 1.0 - step * 0.45 : std::min(1.0, (step - 1) * 0.35);
            cairo_save(c.cr());
            // Moving to the middle, scaling and moving back squeezes the tile about its centre
            // line and not toward its left edge.
            cairo_translate(c.cr(), t.w / 2, 0);
            // The floor keeps the scale away from zero, which cairo cannot invert and would treat
            // as an error. The present steps go no lower than 0.35.
            cairo_scale(c.cr(), std::max(0.08, squeeze), 1);
            cairo_translate(c.cr(), -t.w / 2, 0);
            if (step < 2) {
                TileBack(c, look, t, 0, 0);
            } else {
                c.RoundedRect(2, 2, t.w - 4, t.h - 4, 10);
                c.SetVerticalGradient(0, t.h, prize ? std::initializer_list<Colour>{kWhite, kGoldLight, kGold}
                                                    : std::initializer_list<Colour>{Colour{120, 40, 40}, Colour{60, 10, 20}});
                c.Fill();
                c.RoundedRect(2, 2, t.w - 4, t.h - 4, 10);
                c.SetColour(kGoldDeep);
                c.Stroke(2);
            }
            cairo_restore(c.cr());
            // The word waits until the face is mostly open, and it is drawn after the restore so
            // that the letters are not squeezed with the tile.
            if (step >= 3) {
                if (step >= 4) lobbypaint::Glow(c, t.w / 2, t.h / 2, t.w * 0.5, kWhite, 0.35);
                // The size is the smaller of what the height and the word's length allow. On a 92
                // x 60 tile "EXTRA" gets 22.4 by width and 21.6 by height, so 21.
                const int size = static_cast<int>(std::min(t.h * 0.36, t.w / (word.size() * 0.72 + 0.5)));
                Text(c, fonts, kBoardFace, size, word, t.w / 2, t.h / 2 - size * 0.75, prize ? look.dark : kCream);
                if (prize) Text(c, fonts, kBoardFace, 10, "CREDITS", t.w / 2, t.h / 2 + size * 0.45, look.dark);
            }
            cels.push_back(c.ToImage());
        }
        loops.push_back(std::move(cels));
    }
    return loops;
}

}  // namespace

void AddVideoSlotBoardViews(Pack& pack, FontLibrary& fonts) {
    for (const OneOfNineBoardSpec& b : gOneOfNineBoards) {
        const MachineLook& look = LookFor(b.machineId);
        // When both views have the same number they must share one sprite, with the board as loop
        // 0 and the counter as loop 1. Otherwise each is a sprite of its own.
        if (b.countView == b.boardView) {
            lobbypaint::AddLoopSprite(pack, b.boardView, {{Board(fonts, look, b)}, Counter(fonts, look, b)}, true);
        } else {
            lobbypaint::AddLoopSprite(pack, b.boardView, {{Board(fonts, look, b)}}, true);
            lobbypaint::AddLoopSprite(pack, b.countView, {Counter(fonts, look, b)}, true);
        }
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, b.tileView, lobbypaint::EncodeLoops(Tiles(fonts, look, b), false));
        // All the reveals go into one sprite under the first prize's view number, so the prize
        // list needs at least one record.
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, b.prizes[0].view, lobbypaint::EncodeLoops(Reveals(fonts, look, b), false));
    }
}
