#include "mkresources/kit/Fonts.h"

#include <algorithm>
#include <stdexcept>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "engine/text/zebFontTable.h"
#include "platform/base/ByteWriter.h"

namespace {

using namespace theme;

// Characters of the sprite fonts' cels: 32-127, then 161-255.
uint32_t SpriteFontCharacter(int cel) {
    const int c = cel < 96 ? cel + 32 : cel - 96 + 161;
    return c == 127 ? 0 : static_cast<uint32_t>(c);
}

// Characters of a resource font's glyph indices: ASCII, then the ten signs
// that the engine maps above 127.
uint32_t ResourceFontCharacter(int index) {
    static constexpr uint32_t kSigns[10] = {0x00E9, 0x00B0, 0x2022, 0x00AE, 0x00A9,
                                            0x2122, 0x201C, 0x201D, 0x2018, 0x2019};
    if (index >= 127) return kSigns[index - 127];
    return index < 32 ? 0 : static_cast<uint32_t>(index);
}

std::vector<int> Plane(int w, int h) { return std::vector<int>(static_cast<size_t>(w) * h, 0); }

// Largest value within `radius` (a round brush), for the rim.
std::vector<int> Dilate(const std::vector<int>& a, int w, int h, int radius) {
    std::vector<int> out = a;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    const int d2 = dx * dx + dy * dy;
                    if (d2 > radius * radius + radius) continue;
                    // Diagonal neighbours reach a little less far.
                    const int v = d2 > radius * radius ? a[sy * w + sx] * 3 / 4 : a[sy * w + sx];
                    best = std::max(best, v);
                }
            out[y * w + x] = best;
        }
    return out;
}

Image Layer(const std::vector<int>& alpha, int w, int h, const Colour& c) {
    Image out(w, h);
    for (size_t i = 0; i < alpha.size(); ++i)
        if (alpha[i] > 0)
            out.pixels[i] = RGBA{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                                 static_cast<uint8_t>(std::min(255, alpha[i] * c.a / 255))};
    return out;
}

}  // namespace

GlyphStyle SpriteFontStyle(int font) {
    auto flat = [](const char* face, int px, Colour c) { return GlyphStyle{face, px, c, c}; };
    auto fancy = [](const char* face, int px, Colour top, Colour bottom, int rim, int shadow) {
        return GlyphStyle{face, px, top, bottom, rim, shadow};
    };
    switch (font) {
        // Display faces with a dark rim and a shadow in the pixels their
        // negative letter spacing gives back.
        case 23: return fancy(kSansBold, 13, kWhite, kGreyLight, 1, 2);
        case 24: return fancy(kSansBold, 12, kCream, kGoldLight, 1, 3);
        case 25: return fancy(kSansBold, 13, kGoldLight, kGoldDeep, 1, 2);
        case 70: return fancy(kSansBold, 13, kCream, kCream, 1, 2);
        case 71: return fancy(kSansBold, 13, kSky, kSky.Lighter(-0.2), 1, 2);
        case 106: return fancy(kSansBold, 13, Colour{255, 110, 90}, kRed, 1, 2);
        case 138: return fancy(kSansBold, 11, kWhite, kGreyLight, 1, 2);
        case 139: return fancy(kSansBold, 11, kGoldLight, kGoldDeep, 1, 2);
        case 146: return fancy(kSansBold, 15, kGoldLight, kGoldDeep, 1, 2);
        case 148: return fancy(kSerifBold, 16, kGoldLight, kGoldDeep, 1, 3);
        // The reel slots' lit meter digits and the jackpot scroller's dot-matrix amber.
        case 46: return fancy(kSansMonoBold, 16, Colour{255, 96, 70}, Colour{220, 24, 18}, 0, 0);
        case 53: return fancy(kSansBold, 24, Colour{255, 226, 120}, Colour{255, 150, 30}, 1, 0);
        // Small print.
        case 26: return flat(kSans, 9, kInk);
        case 27: return flat(kSans, 9, kBlack);
        case 77: return flat(kSans, 9, kInk);
        case 103: return flat(kSans, 9, kWhite);
        case 78: return GlyphStyle{kSans, 9, kWhite, kWhite, 0, 1, 170};
        case 28: return flat(kSans, 10, kWhite);
        case 29: return flat(kSans, 10, kGold);
        case 35: return flat(kSans, 10, kInk);
        case 65: return flat(kSans, 10, kGreyLight);
        case 47: return flat(kSansBold, 10, kWhite);
        case 67: return flat(kSansBold, 10, kInk);
        case 68: return flat(kSansBold, 10, kGold);
        // Body text and menus: dark on ivory, white on the highlight bar,
        // grey when disabled.
        case 31: return flat(kSans, 11, kInk);
        case 69: return flat(kSans, 11, kWhite);
        case 66: return flat(kSans, 11, kGrey);
        case 76: return flat(kSansBold, 11, kInk);
        // Buttons and captions.
        case 72: return GlyphStyle{kSansBold, 13, kWhite, kWhite, 0, 1, 120};
        case 75: return GlyphStyle{kSansBold, 13, kGoldLight, kGoldLight, 0, 1, 120};
        case 74: return flat(kSansBold, 13, Colour{134, 138, 150});
        case 73: return GlyphStyle{kSansBold, 14, kGoldLight, kGold, 0, 1, 140};
        case 140: return flat(kSans, 12, kWhite);
        case 141: return flat(kSans, 12, kInk);
        case 142: return flat(kSans, 12, kGold);
        case 143: return flat(kSans, 12, kRed);
        case 144: return flat(kSans, 12, kGreen);
        case 145: return GlyphStyle{kSansBold, 15, kWhite, kWhite, 0, 1, 150};
        case 147: return GlyphStyle{kSerifBold, 16, kWhite, kGreyLight, 0, 2, 150};
        case 150: return GlyphStyle{kSerifBold, 16, kGoldLight, kGoldDeep, 0, 2, 150};
        case 149: return GlyphStyle{kSansBold, 20, kWhite, kWhite, 0, 2, 130};
        case 151: return GlyphStyle{kSansBold, 20, kGoldLight, kGoldDeep, 0, 2, 130};
        case 154: return flat(kSansBold, 20, kInk);
        case 152: return GlyphStyle{kSerifBold, 25, kGoldLight, kGoldDeep, 0, 2, 150};
        case 153: return GlyphStyle{kSerifBold, 25, kWhite, kGreyLight, 0, 2, 150};
        case 155: return GlyphStyle{kSerifBold, 25, Colour{240, 80, 70}, Colour{170, 20, 24}, 0, 2, 150};
        default: throw std::runtime_error("no look for sprite font " + std::to_string(font));
    }
}

int BaselineFor(FontFace& face, const GlyphStyle& style, int height) {
    face.SetPixelSize(style.pixels);
    const int cap = face.CapHeight();
    const int depth = face.DescenderDepth();
    int baseline = std::min(height - depth, (height + cap + 1) / 2);
    return std::max(baseline, std::min(cap, height));
}

Image DrawGlyphCell(FontFace& face, const GlyphStyle& style, uint32_t codepoint, int width, int height,
                    int baseline, int pad, int capHeight) {
    Image cell(width, height);
    if (codepoint == 0 || width <= 0 || height <= 0) return cell;
    face.SetPixelSize(style.pixels);
    const GlyphBitmap g = face.Render(codepoint);
    std::vector<int> ink = Plane(width, height);
    for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < g.width; ++x) {
            const int cx = pad + g.left + x, cy = baseline - g.top + y;
            if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
            ink[cy * width + cx] = g.coverage[static_cast<size_t>(y) * g.width + x];
        }
    std::vector<int> body = style.outline > 0 ? Dilate(ink, width, height, style.outline) : ink;
    if (style.shadow > 0) {
        std::vector<int> shade = Plane(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int sx = x - style.shadow, sy = y - style.shadow;
                if (sx >= 0 && sy >= 0) shade[y * width + x] = body[sy * width + sx] * style.shadowStrength / 255;
            }
        CompositeOver(cell, Layer(shade, width, height, kBlack));
    }
    if (style.outline > 0) CompositeOver(cell, Layer(body, width, height, kBlack.WithAlpha(215)));
    // The fill runs from its top colour at the capitals to its bottom colour
    // at the baseline.
    const int cap = std::max(capHeight, 1);
    Image fill(width, height);
    for (int y = 0; y < height; ++y) {
        const double t = std::clamp((y - (baseline - cap)) / static_cast<double>(cap), 0.0, 1.0);
        const Colour c = Mix(style.fill, style.fillBottom, t);
        for (int x = 0; x < width; ++x) {
            const int a = ink[y * width + x];
            if (a > 0)
                fill.At(x, y) = RGBA{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                                     static_cast<uint8_t>(a)};
        }
    }
    CompositeOver(cell, fill);
    return cell;
}

std::vector<Image> DrawSpriteFont(FontLibrary& fonts, const GlyphStyle& style, int lineHeight, int letterSpacing) {
    FontFace& face = fonts.Face(style.face);
    const int baseline = BaselineFor(face, style, lineHeight);
    // A negative letter spacing lets cels overlap: the rim and the shadow
    // live in those pixels, so the letters still stand at their own advance.
    const int extra = std::max(0, -letterSpacing);
    const int pad = std::min(style.outline, extra);
    face.SetPixelSize(style.pixels);
    const int spaceAdvance = face.Render(' ').advance;
    const int cap = face.CapHeight();
    std::vector<Image> cels;
    for (int cel = 0; cel < kit::kSpriteFontCels; ++cel) {
        const uint32_t c = SpriteFontCharacter(cel);
        const int advance = c == 0 || !face.HasGlyph(c) ? spaceAdvance : face.Render(c).advance;
        cels.push_back(
            DrawGlyphCell(face, style, face.HasGlyph(c) ? c : 0, advance + extra, lineHeight, baseline, pad, cap));
    }
    return cels;
}

ResourceFont DrawResourceFont(FontLibrary& fonts, int font) {
    // Font 2 is every missing font's stand-in and the shell's menu font;
    // font 4 is the small print of the debug read-outs; 32 the chip rack's
    // bet, light with a dark rim so it reads on any cloth; 40 the number and
    // name pressed into a credit card, silver with a dark edge; 60 the
    // tournament winner's name and prize, large gold on the trophy panel;
    // 108 the host's name and bank on the menu frame's dark plate; 56 the
    // baccarat hands' totals, gold with a dark rim on the blue and the brown box.
    GlyphStyle style{kSansBold, 10, kBlack, kBlack};
    int lineHeight = 15;
    if (font == 2) style = GlyphStyle{kSans, 11, kInk, kInk}, lineHeight = 14;
    if (font == 32) style = GlyphStyle{kSansBold, 12, kWhite, kGoldLight, 1, 1, 170}, lineHeight = 16;
    if (font == 40) style = GlyphStyle{kSansMonoBold, 11, Colour{246, 246, 240}, Colour{176, 180, 188}, 0, 1, 190},
        lineHeight = 15;
    if (font == 56) style = GlyphStyle{kSansBold, 11, kGoldLight, kGoldDeep, 1, 1, 170}, lineHeight = 20;
    if (font == 60) style = GlyphStyle{kSerifBold, 24, kGoldLight, kGoldDeep, 1, 2, 160}, lineHeight = 32;
    if (font == 108) style = GlyphStyle{kSans, 11, kCream, kGreyLight, 0, 1, 170}, lineHeight = 14;
    // The rim and the shadow take pixels beyond the advance; a negative
    // letter spacing gives them back.
    const int extra = style.outline + style.shadow;
    const int pad = style.outline;
    FontFace& face = fonts.Face(style.face);
    const int baseline = BaselineFor(face, style, lineHeight);
    face.SetPixelSize(style.pixels);
    const int spaceAdvance = face.Render(' ').advance;
    const int cap = face.CapHeight();

    // Glyph cells in rows of a 256-pixel sheet, one pixel apart; the control
    // characters share the space's cell.
    constexpr int kSheetWidth = 256;
    struct Rect {
        int left, top, right, bottom;
    };
    std::vector<Rect> rects(kit::kResourceFontGlyphs);
    std::vector<std::pair<Rect, Image>> cells;
    int x = 0, y = 0;
    for (int i = 0; i < kit::kResourceFontGlyphs; ++i) {
        const uint32_t c = ResourceFontCharacter(i);
        if (c == 0 && i != ' ' && i > 0) {
            rects[i] = rects[0];
            continue;
        }
        const int advance = (c == 0 ? spaceAdvance : face.Render(c).advance) + extra;
        if (x + advance > kSheetWidth) {
            x = 0;
            y += lineHeight + 1;
        }
        const Rect r{x, y, x + advance - 1, y + lineHeight - 1};
        rects[i] = r;
        cells.push_back({r, DrawGlyphCell(face, style, c, advance, lineHeight, baseline, pad, cap)});
        x += advance + 1;
    }
    ResourceFont out;
    out.sheet = Image(kSheetWidth, y + lineHeight);
    for (const auto& [r, cell] : cells) CompositeOver(out.sheet, cell, r.left, r.top);

    ByteWriter w(ByteOrder::Little);
    w.U16(static_cast<uint16_t>(kit::ResourceFontSheet(font)));
    w.I16(0);  // width add
    w.I16(0);  // height add
    w.I16(static_cast<int16_t>(-extra));  // letter spacing
    w.U16(static_cast<uint16_t>(lineHeight));
    w.U16(static_cast<uint16_t>(rects.size()));
    for (const Rect& r : rects) {
        w.U16(static_cast<uint16_t>(r.top));
        w.U16(static_cast<uint16_t>(r.left));
        w.U16(static_cast<uint16_t>(r.bottom));
        w.U16(static_cast<uint16_t>(r.right));
    }
    out.record = w.Take();
    return out;
}

void AddFonts(Pack& pack, FontLibrary& fonts) {
    for (int font : kit::kSpriteFonts) {
        const FontRow& row = ::fonts[static_cast<size_t>(font)];
        if (row.resource != kit::kSpriteFontBase + font || row.lineHeight < 0)
            throw std::runtime_error("font " + std::to_string(font) + " is not a sprite font of the engine's table");
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, row.resource,
                 EncodeSprite(DrawSpriteFont(fonts, SpriteFontStyle(font), row.lineHeight, row.letterSpacing)));
    }
    for (int font : kit::kResourceFonts) {
        ResourceFont rf = DrawResourceFont(fonts, font);
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResFONT, font, std::move(rf.record));
        std::vector<Image> sheet;
        sheet.push_back(std::move(rf.sheet));
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, kit::ResourceFontSheet(font), EncodeSprite(std::move(sheet)));
    }
    const std::pair<int, const char*> trueType[] = {
        {2100080, kSans}, {2100081, kSansBold}, {2100090, kSerifBold}, {2100092, kSerif}};
    for (const auto& [number, file] : trueType)
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTTF, number, fonts.Face(file).FileBytes());
}
