/*
 * Prepares pictures for the TEX builder and returns the bytes it writes. Both public encoders go
 * through Encode, which clears hidden colour, cuts all cels to one set of at most 256 colours,
 * breaks marker rows and only then hands each cel to the builder. The cels arrive by value and are
 * changed in place, so a caller that passes a copy keeps its pictures as they were. A refusal by
 * the builder becomes an exception.
 */
#include "mkresources/core/SpriteEncoder.h"

#include "mkresources/kit/Kit.h"
#include "mkresources/core/Pack.h"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "platform/pixels/Palette.h"
#include "platform/pixels/TexBuilder.h"

namespace {

// True when the whole row alternates, light at even x and dark at odd x; a row that starts dark
// does not count. Alpha is ignored, which is why recolouring one transparent pixel is enough to
// break a row.
bool LooksLikeMarker(const RGBA* row, int width) {
    if (width <= 0) return false;
    for (int x = 0; x < width; ++x) {
        const RGBA& p = row[x];
        const bool light = p.red > 229 && p.green > 229 && p.blue > 229;
        const bool dark = p.red < 26 && p.green < 26 && p.blue < 26;
        if (x % 2 == 0 ? !light : !dark) return false;
    }
    return true;
}

uint32_t Key(const RGBA& p) { return (uint32_t(p.red) << 16) | (uint32_t(p.green) << 8) | p.blue; }

}  // namespace

void LimitColours(std::vector<Image>& cels) {
    std::unordered_set<uint32_t> distinct;
    for (const Image& cel : cels)
        for (const RGBA& p : cel.pixels)
            if (p.alpha != 0) distinct.insert(Key(p));
    // With 256 colours or fewer the cels keep their exact colours.
    if (distinct.size() <= 256) return;

    std::vector<uint32_t> histogram(kHistogramCells, 0);
    for (const Image& cel : cels)
        for (const RGBA& p : cel.pixels)
            if (p.alpha != 0) ++histogram[static_cast<size_t>(HistogramCell(p.red, p.green, p.blue))];
    RGB palette[256];
    const int count = select_colors_rgb(palette, histogram.data());
    std::unordered_map<uint32_t, RGB> nearest;
    for (uint32_t colour : distinct) {
        const int r = int(colour >> 16), g = int((colour >> 8) & 255), b = int(colour & 255);
        int best = 0;
        long bestDistance = -1;
        for (int i = 0; i < count; ++i) {
            const long dr = r - palette[i].red, dg = g - palette[i].green, db = b - palette[i].blue;
            // Weighted squared distance: ten levels off in green cost 400, in red 300, in blue
            // 200. On a tie the earlier palette entry stays.
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
        }
        nearest[colour] = palette[best];
    }
    for (Image& cel : cels)
        for (RGBA& p : cel.pixels)
            if (p.alpha != 0) {
                const RGB& c = nearest[Key(p)];
                p = RGBA{c.red, c.green, c.blue, p.alpha};
            }
}

int BreakMarkerRows(Image& image) {
    int changed = 0;
    for (int y = 0; y < image.height; ++y) {
        RGBA* row = &image.At(0, y);
        if (!LooksLikeMarker(row, image.width)) continue;
        ++changed;
        bool done = false;
        // An odd pixel has to be dark to match, and 64 is above that limit of 26; an even one has
        // to be light, and black is not. Alpha stays 0 either way.
        for (int x = 1; x < image.width && !done; x += 2)
            if (row[x].alpha == 0) row[x] = RGBA{64, 64, 64, 0}, done = true;
        for (int x = 0; x < image.width && !done; x += 2)
            if (row[x].alpha == 0) row[x] = RGBA{0, 0, 0, 0}, done = true;
        // No transparent pixel to use: red 229 just misses the light test, which asks for more
        // than 229.
        if (!done) row[0].red = 229;
    }
    return changed;
}

namespace {

std::vector<uint8_t> Encode(std::vector<Image> cels, bool placed) {
    TEX tex;
    for (Image& cel : cels) {
        // Colour under full transparency is never shown; clearing it keeps
        // the palette to the colours that are.
        for (RGBA& p : cel.pixels)
            if (p.alpha == 0) p = RGBA{};
    }
    LimitColours(cels);
    for (Image& cel : cels) {
        // Comes after LimitColours, which could otherwise map a broken row back into the pattern.
        BreakMarkerRows(cel);
        if (!tex.AddFrame(cel.pixels.data(), cel.width, cel.height, 4, placed, placed))
            throw std::runtime_error("the TEX builder refused a cel");
    }
    if (!tex.CompressFrames(4)) throw std::runtime_error("the TEX builder could not encode a sprite");
    return tex.Write();
}

}  // namespace

std::vector<uint8_t> EncodeSprite(std::vector<Image> cels) { return Encode(std::move(cels), false); }

void AddKitSprite(Pack& pack, int number, std::vector<Image> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodeSprite(std::move(cels)));
}

std::vector<Image> OneCel(Image image) {
    std::vector<Image> cels;
    cels.push_back(std::move(image));
    return cels;
}
std::vector<uint8_t> EncodePlacedSprite(std::vector<Image> cels) { return Encode(std::move(cels), true); }
