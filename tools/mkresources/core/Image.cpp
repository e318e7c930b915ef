/*
 * Blends, mirrors and roughens straight-alpha pictures in memory.
 */
#include "mkresources/core/Image.h"

#include <algorithm>

#include "mkresources/core/ArtNoise.h"

void CompositeOver(Image& bottom, const Image& top, int dx, int dy) {
    for (int y = 0; y < top.height; ++y)
        for (int x = 0; x < top.width; ++x) {
            if (!bottom.Contains(x + dx, y + dy)) continue;
            const RGBA& s = top.At(x, y);
            // Leaves the bottom pixel untouched and keeps the divisor a in mix at 1 or more.
            if (s.alpha == 0) continue;
            RGBA& d = bottom.At(x + dx, y + dy);
            const int sa = s.alpha;
            // The bottom counts only through what the top lets by: alpha 128 over an opaque pixel
            // gives da = 127 and a = 255, so 200 over 100 comes out as 150.
            const int da = d.alpha * (255 - sa) / 255;
            const int a = sa + da;
            auto mix = [&](int sc, int dc) { return static_cast<uint8_t>((sc * sa + dc * da + a / 2) / a); };
            d = RGBA{mix(s.red, d.red), mix(s.green, d.green), mix(s.blue, d.blue), static_cast<uint8_t>(a)};
        }
}

Image Mirrored(const Image& in) {
    Image out(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            out.pixels[static_cast<size_t>(y) * in.width + (in.width - 1 - x)] =
                in.pixels[static_cast<size_t>(y) * in.width + x];
    return out;
}

void AddClothNap(Image& cloth, uint32_t seed) {
    // Seeding restarts the noise state that other ArtNoise objects share.
    ArtNoise grain(seed);
    for (RGBA& px : cloth.pixels) {
        // Draws 0 to 6, shifted to -3 to 3; one offset for the three channels changes brightness
        // with little effect on hue.
        const int n = static_cast<int>(grain.GetRandom(7u)) - 3;
        px.red = static_cast<uint8_t>(std::clamp(px.red + n, 0, 255));
        px.green = static_cast<uint8_t>(std::clamp(px.green + n, 0, 255));
        px.blue = static_cast<uint8_t>(std::clamp(px.blue + n, 0, 255));
        px.alpha = 255;
    }
}
