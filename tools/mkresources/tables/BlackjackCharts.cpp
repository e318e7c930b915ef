// The strategy charts are drawn from the same cells the computer players
// use, so the pictures can never disagree with the advice. The painter
// takes any chart's cells, so the video blackjack machines draw theirs too.

#include "mkresources/tables/BlackjackCharts.h"

#include <cmath>
#include <string>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "games/blackjack/strategy/BlackjackChartPictures.h"

namespace {

using namespace theme;

constexpr Colour kChartPanel{14, 70, 44};
constexpr Colour kChartHit{214, 92, 70};
constexpr Colour kChartStand{236, 196, 84};
constexpr Colour kChartDouble{84, 150, 228};
constexpr Colour kChartSplit{164, 110, 214};
constexpr Colour kChartSurrender{170, 174, 186};
// Also the fill for any letter that CellColour doesn't know, so an unexpected letter is still
// drawn, in white on this ground.
constexpr Colour kChartEmpty{24, 92, 58};

// Widens char by char without decoding UTF-8, so titles and labels must be plain ASCII.
std::u32string Wide(const std::string& text) { return std::u32string(text.begin(), text.end()); }

// Text centred on (cx, cy).
void CentredText(Canvas& c, FontFace& face, const std::string& text, double cx, double cy, const Colour& colour) {
    // The mask is rendered at the face's current pixel size, so callers set the size first.
    // Rounding starts it on a whole pixel: a mask 7 wide centred on 20 would begin at 16.5 and
    // goes to 17.
    const TextMask m = RenderLine(face, Wide(text));
    c.DrawMask(m.coverage, m.width, m.height, std::round(cx - m.width / 2.0), std::round(cy - m.height / 2.0), colour);
}

// Renders the line just to measure it, so the width matches what CentredText will draw at the same
// size.
int TextWidth(FontFace& face, const std::string& text) { return RenderLine(face, Wide(text)).width; }

Colour CellColour(char letter) {
    switch (letter) {
        case 'H': return kChartHit;
        case 'S': return kChartStand;
        case 'D': return kChartDouble;
        case 'P': return kChartSplit;
        case 'R': return kChartSurrender;
        default: return kChartEmpty;
    }
}

}  // namespace

// The width is fixed by the column count, while the height grows with p.rows. The sheet needs a
// callable cell and a label for each of its rows, ten at most.
Image PaintBlackjackChart(FontLibrary& fonts, const BlackjackChartSheet& p) {
    const int width = kChartCellsX + kChartColumns * kChartCellWidth + kChartPictureMargin;
    const int height = kChartCellsY + p.rows * kChartCellHeight + kChartPictureMargin;
    Canvas c(width, height);
    // The half-pixel inset lets the 1-pixel border cover whole pixels. The fill below keeps the
    // path, as the gold stroke reuses it.
    c.RoundedRect(0.5, 0.5, width - 1, height - 1, 6);
    c.SetVerticalGradient(0, height, {kChartPanel.Lighter(0.08), kChartPanel, kFeltDark});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGoldDeep);
    c.Stroke(1);

    // The longer machine titles step down a size or two to stay inside the frame.
    FontFace& title = fonts.Face(kSansBold);
    // Tries 12, 11, 10, 9 and 8 pixels and stops at the first that leaves 6 pixels free on either
    // side; at 8 the title is drawn whatever its width. The loop leaves the face set to the chosen
    // size.
    int titleSize = 12;
    title.SetPixelSize(titleSize);
    while (titleSize > 8 && TextWidth(title, p.title) > width - 12) title.SetPixelSize(--titleSize);
    CentredText(c, title, p.title, width / 2.0, 16, kGoldLight);
    FontFace& small = fonts.Face(kSansBold);
    // Set only once the title is drawn, since both references ask for the same face.
    small.SetPixelSize(9);
    CentredText(c, small, "Dealer shows", kChartCellsX + 5 * kChartCellWidth, 34, kCream.WithAlpha(200));
    // Must keep the column order that p.cell expects: column 0 is the dealer's 2, column 8 the 10
    // and column 9 the ace.
    static const char* const kUp[kChartColumns] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
    for (int col = 0; col < kChartColumns; ++col)
        CentredText(c, small, kUp[col], kChartCellsX + col * kChartCellWidth + kChartCellWidth / 2.0,
                    kChartCellsY - 9, kWhite);

    FontFace& cell = fonts.Face(kSansMonoBold);
    cell.SetPixelSize(11);
    for (int r = 0; r < p.rows; ++r) {
        const double y = kChartCellsY + r * kChartCellHeight;
        CentredText(c, small, p.labels[r], kChartCellsX / 2.0, y + kChartCellHeight / 2.0, kCream);
        for (int col = 0; col < kChartColumns; ++col) {
            const char letter = p.cell(r, col);
            const double x = kChartCellsX + col * kChartCellWidth;
            // One pixel off each side leaves a 2-pixel gap between neighbours, where the panel
            // shows.
            c.RoundedRect(x + 1, y + 1, kChartCellWidth - 2, kChartCellHeight - 2, 2.5);
            const Colour fill = CellColour(letter);
            c.SetVerticalGradient(y, y + kChartCellHeight, {fill.Lighter(0.25), fill, fill.Lighter(-0.2)});
            c.Fill();
            // An empty cell keeps its coloured box but gets no letter. Only the yellow 'S' takes
            // dark ink.
            if (letter != ' ')
                CentredText(c, cell, std::string(1, letter), x + kChartCellWidth / 2.0, y + kChartCellHeight / 2.0,
                            letter == 'S' ? kInk : kWhite);
        }
    }
    return c.ToImage();
}

namespace {

// A glowing ring the size of one cell.
Image DrawChartMarker() {
    // Same size as a chart cell, so it fits when placed at the cell's corner; only outlines are
    // stroked, leaving the middle unpainted.
    Canvas c(kChartCellWidth, kChartCellHeight);
    c.RoundedRect(0.5, 0.5, kChartCellWidth - 1, kChartCellHeight - 1, 3);
    c.SetColour(kGoldLight);
    c.Stroke(1.6);
    c.RoundedRect(2, 2, kChartCellWidth - 4, kChartCellHeight - 4, 2);
    c.SetColour(kWhite.WithAlpha(150));
    c.Stroke(1);
    return c.ToImage();
}

}  // namespace

void AddBlackjackCharts(Pack& pack, FontLibrary& fonts) {
    auto add = [&](int number, Image image) {
        // Each picture is a sprite of one cel. The image is moved in, as an initializer list would
        // copy it.
        std::vector<Image> cels;
        cels.push_back(std::move(image));
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodeSprite(std::move(cels)));
    };
    for (const BlackjackChartPicture& p : kBlackjackChartPictures) {
        // A picture row shows the letters of a single chart row, its firstChartRow. Capturing p by
        // reference holds because the sheet is painted and dropped within this pass of the loop.
        BlackjackChartSheet sheet{p.title, p.rows, {}, [&p](int row, int column) {
                                      return BlackjackChartCellLetter(p.kind, p.row[row].firstChartRow, column);
                                  }};
        for (int r = 0; r < p.rows; ++r) sheet.labels[r] = p.row[r].label;
        add(p.number, PaintBlackjackChart(fonts, sheet));
    }
    add(kChartPictureMarker, DrawChartMarker());
}
