#pragma once
// TGA images: the 18-byte header codec, reading uncompressed true-colour
// images (type 2, 24 or 32 bits) and writing 32-bit top-down ones. Every
// field and size is checked against the data before use.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/Geometry.h"

struct TGAHeader {
    uint8_t idLength = 0;
    uint8_t colourMapType = 0;
    uint8_t imageType = 0;
    uint16_t colourMapFirst = 0;
    uint16_t colourMapLength = 0;
    uint8_t colourMapEntrySize = 0;
    uint16_t xOrigin = 0;
    uint16_t yOrigin = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t pixelDepth = 0;
    uint8_t imageDescriptor = 0;  // bit 5 set: rows stored top first
};

constexpr size_t kTGAHeaderSize = 18;
constexpr uint8_t kTGATopDown = 0x20;

// Little-endian, field by field.
bool ReadTGAHeader(ByteReader& in, TGAHeader* header);
void WriteTGAHeader(ByteWriter& out, const TGAHeader& header);

// Decodes a TGA into width x height pixels, top row first. Only type 2 at
// 24 or 32 bits is accepted; the identification field and any colour map are
// skipped. A bad or short file logs one line naming `what` and gives false.
bool loadImage(const uint8_t* data, size_t size, int* width, int* height, std::vector<RGBA>* pixels,
               const char* what = "TGA");
// Reads the whole open file, then decodes it as above.
bool loadImage(FILE* file, int* width, int* height, std::vector<RGBA>* pixels, const char* what = "TGA");

// A 32-bit top-down TGA of the pixels (width and height at most 65,535).
std::vector<uint8_t> EncodeTGA32(const RGBA* pixels, int width, int height);
