#pragma once
// Turns pictures into TEX data with the project's own builder: one loop,
// one cel per picture, cels untrimmed (offset 0, 0) so every cel keeps the
// size it was drawn at, one palette shared by all cels.

#include <cstdint>
#include <vector>

#include "mkresources/core/Image.h"

class Pack;

std::vector<uint8_t> EncodeSprite(std::vector<Image> cels);
// The same with every cel trimmed to its visible pixels and its offset kept,
// for sprites drawn on one shared canvas and placed by their own offsets.
std::vector<uint8_t> EncodePlacedSprite(std::vector<Image> cels);

// Encodes the cels and adds them to the kit's archive as view `number`.
void AddKitSprite(Pack& pack, int number, std::vector<Image> cels);
// One picture as the only cel of a sprite.
std::vector<Image> OneCel(Image image);

// More than 256 colours among the cels: each colour becomes the nearest of
// a median-cut palette, so the builder encodes the colours exactly (error
// diffusion, cel by cel, is slow and only adds grain to glyph edges).
void LimitColours(std::vector<Image>& cels);

// The builder takes a row of alternating light and dark pixels as a marker
// that splits a picture. Breaks such rows in `image` without changing what
// it shows (transparent pixels change colour, or one pixel moves a few
// levels); returns how many rows were changed.
int BreakMarkerRows(Image& image);
