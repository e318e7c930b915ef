/*
 * Renders PNG pictures from a finished pack by decoding its sprites again with the engine's own
 * reader, so a sprite the reader rejects stops the run with an exception. WritePreviews first has
 * WriteScene compose a mock 640 by 480 screen, then lays out one sheet of cels per TEX resource.
 * Scene holds the decoded cels and supplies the drawing and text helpers for the mock screen.
 * DecodePlacedCels and DecodeCels offer the same decoding as separate pictures, with or without
 * the cel positions.
 */
#include "mkresources/core/Preview.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "mkresources/core/Canvas.h"
#include "mkresources/kit/Kit.h"
#include "engine/text/zebFontTable.h"
#include "platform/pixels/Tex.h"

std::vector<PlacedCel> DecodePlacedCels(const Pack::Entry& e) {
    std::vector<LOOP> loops;
    const uint8_t* palette = nullptr;
    if (!TextureUnFlatten(e.bytes.data(), e.bytes.size(), &loops, &palette))
        throw std::runtime_error("the engine cannot read sprite " + LooseName(e.type, e.number));
    TEX_PIXEL colours[256];
    // The palette is read as 256 packed triples, 768 bytes in all.
    for (int i = 0; i < 256; ++i) colours[i] = RGBtoTEX_PIXEL(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
    std::vector<PlacedCel> cels;
    // Loops are flattened into one list, so a cel's index runs on across them: after a loop of
    // three cels, the next loop starts at index 3.
    for (const LOOP& loop : loops)
        for (const CEL& cel : loop.cels) {
            PlacedCel placed{cel.x, cel.y, Image(cel.width, cel.height)};
            for (int row = 0; row < cel.height; ++row)
                TextureExtractRowWithAlpha(&placed.image.At(0, row), cel.rows[static_cast<size_t>(row)], cel.width,
                                           colours);
            cels.push_back(std::move(placed));
        }
    return cels;
}

std::vector<Image> DecodeCels(const Pack::Entry& e) {
    std::vector<Image> cels;
    for (PlacedCel& placed : DecodePlacedCels(e)) cels.push_back(std::move(placed.image));
    return cels;
}

namespace {

// Keeps the decoded cels by resource number, so drawing a sprite repeatedly doesn't decode it
// again.
class Scene {
public:
    explicit Scene(const Pack& pack) {
        for (const Pack::Entry& e : pack.Entries())
            if (e.type == kResTEX) sprites_[e.number] = DecodeCels(e);
    }
    // Both lookups use at(), so a missing view or cel throws instead of drawing nothing.
    const Image& Cel(int view, int cel) { return sprites_.at(view).at(static_cast<size_t>(cel)); }
    void Draw(Image& screen, int view, int cel, int x, int y) { CompositeOver(screen, Cel(view, cel), x, y); }
    // A line of text in sprite font `font`, as the engine lays it out.
    int Text(Image& screen, int font, const std::string& text, int x, int y) {
        const FontRow& row = fonts[static_cast<size_t>(font)];
        // Reading as unsigned char keeps bytes above 127 from becoming negative codes.
        for (unsigned char c : text) {
            const int cel = SpriteFontCel(GlyphIndexOf(kFontSprite, c));
            const Image& glyph = Cel(row.resource, cel);
            CompositeOver(screen, glyph, x, y);
            // The pen moves by glyph width plus the row's spacing, after the last glyph too;
            // TextWidth sums the same steps, so the two must change together.
            x += glyph.width + row.letterSpacing;
        }
        return x;
    }
    int TextWidth(int font, const std::string& text) {
        const FontRow& row = fonts[static_cast<size_t>(font)];
        int w = 0;
        for (unsigned char c : text) w += Cel(row.resource, SpriteFontCel(GlyphIndexOf(kFontSprite, c))).width + row.letterSpacing;
        return w;
    }
    void Centred(Image& screen, int font, const std::string& text, int x, int y, int w, int h) {
        const int lh = fonts[static_cast<size_t>(font)].lineHeight;
        // Height comes from the font's line height, not from the glyphs used, so labels in one
        // font share a baseline. Text of width 40 in a box of 84 starts 22 pixels in; wider text
        // sticks out on both sides.
        Text(screen, font, text, x + (w - TextWidth(font, text)) / 2, y + (h - lh) / 2);
    }

private:
    std::map<int, std::vector<Image>> sprites_;
};

// A screen put together from the kit the way the engine would show it.
void WriteScene(const Pack& pack, const std::string& folder) {
    Scene s(pack);
    // Later draws cover earlier ones, so the calls below run from back to front.
    Image screen(640, 480);
    s.Draw(screen, kit::kBackdrop, 0, 0, 0);
    // Odometer and a row of every button state.
    for (int i = 0; i < 7; ++i) s.Draw(screen, kit::kOdometerDigits, i < 2 ? 20 : (i * 3) % 21, 20 + 16 * i, 20);
    const char* labels[] = {"Normal", "Pressed", "Disabled", "Lit"};
    // Indexed by the button's cel, so each label is set in the font paired with that state.
    const int fontsOf[] = {72, 75, 74, 72};
    for (int i = 0; i < 4; ++i) {
        s.Draw(screen, kit::kOkButton, i, 200 + 92 * i, 16);
        s.Centred(screen, fontsOf[i], labels[i], 200 + 92 * i, 16, 84, 26);
        s.Draw(screen, kit::kCancelButton, i, 200 + 92 * i, 48);
        s.Centred(screen, fontsOf[i], labels[i], 200 + 92 * i, 48, 84, 26);
    }
    int ty = 82;
    for (int font : {23, 24, 25, 70, 71, 106, 138, 139, 145, 146, 147, 148, 149, 150, 151, 152, 153, 155}) {
        // Checked before drawing, so a line may still start at 380; the second column checks after
        // drawing and uses 440 as its limit.
        if (ty > 380) break;
        s.Text(screen, font, std::to_string(font) + " Royal Flush $1,250.00", 20, ty);
        ty += fonts[static_cast<size_t>(font)].lineHeight;
    }
    int ry = 82;
    for (int font : {26, 27, 28, 29, 31, 35, 47, 65, 66, 67, 68, 69, 72, 73, 74, 75, 76, 77, 78, 103, 140, 141, 142, 143, 144, 154}) {
        s.Text(screen, font, std::to_string(font) + " Dealer's cards: 10, J, Q", 430, ry);
        ry += fonts[static_cast<size_t>(font)].lineHeight;
        if (ry > 440) break;
    }
    s.Draw(screen, kit::kMenuBarStrip, 0, 0, 452);
    int bx = 0;
    for (size_t i = 0; i < kit::kMenuBarButtons.size(); ++i) {
        // The third button is drawn with cel 3, the one labelled "Lit" above, to go with the open
        // menu.
        s.Draw(screen, kit::kMenuBarButtons[i], i == 2 ? 3 : 0, bx, 452);
        bx += kit::kMenuBarButtonWidths[i];
    }
    // A menu opened upward from the third bar button.
    const int view = kit::kMenuItemViews[1];
    const char* items[] = {"Environment...", "-", "Full Screen", "Players...", "Game Settings..."};
    // Top edge 6, four items of 20, one separator of 9 and bottom edge 6 make 101, so the menu
    // starts at y = 351. A change to the item list has to be carried into this sum and the loop
    // count below.
    const int menuHeight = 6 + 4 * 20 + 9 + 6;
    int my = 452 - menuHeight, mx = 76;
    // In a menu view, cel 4 is drawn as the top edge, 5 as the bottom, 6 as the separator, and the
    // lower numbers as item backgrounds.
    s.Draw(screen, view, 4, mx, my);
    my += 6;
    for (int i = 0; i < 5; ++i) {
        if (items[i][0] == '-') {
            s.Draw(screen, view, 6, mx, my);
            my += 9;
            continue;
        }
        // "Full Screen" gets state 3 and "Game Settings..." state 2; the text font follows the
        // state.
        const int state = i == 2 ? 3 : i == 4 ? 2 : 0;
        s.Draw(screen, view, state, mx, my);
        s.Text(screen, state == 3 ? 69 : state == 2 ? 66 : 31, items[i], mx + 10, my + 3);
        if (i == 0) s.Draw(screen, kit::kMenuCheckmark, 0, mx, my);
        if (i == 3) s.Draw(screen, kit::kSubMenuArrow, 0, mx + s.Cel(view, 0).width - 8 - 10, my - 1);
        if (i == 2) s.Text(screen, 69, "Alt+Enter", mx + 80, my + 3);
        my += 20;
    }
    s.Draw(screen, view, 5, mx, my);

    // A message box, centred on its body.
    const Image& box = s.Cel(kit::kMessageBoxBackground, 0);
    // The cel includes its shadow below and to the right; taking that off centres the visible body
    // instead of the whole picture.
    const int W = box.width - kit::kDialogShadow, H = box.height - kit::kDialogShadow;
    const int dx = (640 - W) / 2, dy = (480 - H) / 2;
    s.Draw(screen, kit::kMessageBoxBackground, 0, dx, dy);
    s.Centred(screen, 73, "Quit", dx + 3, dy + 3, W - 7, 25);
    s.Centred(screen, 31, "Do you want to leave the casino?", dx + 15, dy + 30, W - 30, H - 60);
    const Image& ok = s.Cel(kit::kOkButton, 0);
    const int by = dy + H - ok.height - 13;
    // The pair is centred with a gap of 10: for W = 300 and a button width of 86, b0 is 59 and b1
    // is 155 from dx. This relies on both buttons being equally wide.
    const int b0 = dx + (W - ok.width - ok.width - 10) / 2, b1 = dx + W / 2 + 5;
    s.Draw(screen, kit::kOkButton, 3, b0, by);
    s.Centred(screen, 72, "Yes", b0, by, ok.width - 2, ok.height - 2);
    s.Draw(screen, kit::kCancelButton, 0, b1, by);
    s.Centred(screen, 72, "No", b1, by, ok.width - 2, ok.height - 2);

    // At does no bounds check, so the rectangle has to lie within the screen; the first one below
    // ends exactly at the bottom row, 330 + 150 = 480.
    auto crop = [&](int x0, int y0, int w, int h) {
        Image part(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) part.At(x, y) = screen.At(x0 + x, y0 + y);
        return part;
    };
    WritePreviewPng(crop(60, 330, 200, 150), folder + "/scene-menu3x.png", 3);
    WritePreviewPng(crop(130, 150, 380, 190), folder + "/scene-dialog2x.png", 2);
    WritePreviewPng(screen, folder + "/scene.png", 1);
    WritePreviewPng(screen, folder + "/scene2x.png", 2);
}

}  // namespace

void WritePreviewPng(const Image& image, const std::string& path, int zoom) {
    Image big(image.width * zoom, image.height * zoom);
    // Integer division repeats source pixels without smoothing: at zoom 3, columns 0 to 2 come
    // from source column 0. The zoom must be at least 1.
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) big.At(x, y) = image.At(x / zoom, y / zoom);
    Canvas c(big.width, big.height);
    c.DrawImage(big, 0, 0);
    cairo_surface_write_to_png(cairo_get_target(c.cr()), path.c_str());
}

void WritePreviews(const Pack& pack, const std::string& folder) {
    std::filesystem::create_directories(folder);
    WriteScene(pack, folder);
    for (const Pack::Entry& e : pack.Entries()) {
        if (e.type != kResTEX) continue;
        std::vector<LOOP> loops;
        const uint8_t* palette = nullptr;
        if (!TextureUnFlatten(e.bytes.data(), e.bytes.size(), &loops, &palette))
            throw std::runtime_error("the engine cannot read sprite " + LooseName(e.type, e.number));
        TEX_PIXEL colours[256];
        for (int i = 0; i < 256; ++i)
            colours[i] = RGBtoTEX_PIXEL(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
        // Cels side by side (wrapping at 1024 pixels) on a mid grey that
        // shows both light and dark edges.
        int x = 4, y = 4, rowHeight = 0, width = 4;
        // Remembers where a cel goes, because the sheet can be created only once the layout has
        // given its size. The pointers refer into loops, which must stay unchanged until the
        // drawing is done.
        struct Placed {
            const CEL* cel;
            int x, y;
        };
        std::vector<Placed> placed;
        for (const LOOP& loop : loops)
            for (const CEL& cel : loop.cels) {
                // Cels 500 wide start at 4 and 508, and the third wraps. The x > 4 test keeps a
                // cel wider than the limit on its own fresh row instead of leaving an empty one
                // above it.
                if (x + cel.width + 4 > 1024 && x > 4) {
                    x = 4;
                    y += rowHeight + 4;
                    rowHeight = 0;
                }
                placed.push_back({&cel, x, y});
                x += cel.width + 4;
                // Here x already includes the 4-pixel gap, so the widest row brings its own right
                // margin.
                width = std::max(width, x);
                rowHeight = std::max<int>(rowHeight, cel.height);
            }
        const int height = y + rowHeight + 4;
        Canvas c(width, height);
        c.SetColour(Colour{128, 128, 128});
        cairo_paint(c.cr());
        for (const Placed& p : placed) {
            Image image(p.cel->width, p.cel->height);
            for (int row = 0; row < p.cel->height; ++row)
                TextureExtractRowWithAlpha(&image.At(0, row), p.cel->rows[static_cast<size_t>(row)], p.cel->width,
                                           colours);
            // Drawing through cairo blends the cel's alpha with the grey already painted.
            c.DrawImage(image, p.x, p.y);
        }
        cairo_surface_write_to_png(cairo_get_target(c.cr()),
                                   (folder + "/" + std::to_string(e.number) + ".png").c_str());
    }
}
