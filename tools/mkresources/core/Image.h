#pragma once
// A straight-alpha RGBA picture: what the drawing code produces and the TEX
// builder takes, one per cel.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Geometry.h"

struct Image {
    int width = 0;
    int height = 0;
    std::vector<RGBA> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}

    RGBA& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const RGBA& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// The picture flipped left to right.
Image Mirrored(const Image& in);

// Draws `top` over `bottom` (same size) with straight-alpha "over".
void CompositeOver(Image& bottom, const Image& top, int dx = 0, int dy = 0);

// The nap of a cloth: each pixel lightened or darkened by up to 3 levels,
// the same for the same seed every build, and made opaque. It also hides the
// steps a smooth gradient leaves in a sprite's palette.
void AddClothNap(Image& cloth, uint32_t seed);
