#pragma once
// Contact sheets of the pack's sprites as PNG files, decoded with the
// engine's own TEX reader: a way to look at the kit while drawing it.

#include <string>
#include <vector>

#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"

void WritePreviews(const Pack& pack, const std::string& folder);

// Writes `image` as a PNG, each pixel blown up to a zoom x zoom square.
void WritePreviewPng(const Image& image, const std::string& path, int zoom);

// Every cel of a TEX resource as pictures, read by the engine's own reader.
std::vector<Image> DecodeCels(const Pack::Entry& e);

// The same, each cel with its offset from the sprite's origin.
struct PlacedCel {
    int x = 0, y = 0;
    Image image;
};
std::vector<PlacedCel> DecodePlacedCels(const Pack::Entry& e);
