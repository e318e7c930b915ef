/*
 * Decodes uncompressed true-colour TGA data into RGBA pixels and encodes such pixels again. The
 * memory form of loadImage checks the header, steps over the optional blocks and obtains the whole
 * pixel block before it touches its outputs, so a refused image leaves them unchanged. The FILE
 * form gathers the bytes and hands them to it.
 */
#include "platform/pixels/Tga.h"

#include "platform/base/DebugLog.h"

// The order of the reads is the file layout. Success is tested once at the end, so a false return
// may leave the header partly filled.
bool ReadTGAHeader(ByteReader& in, TGAHeader* h) {
    h->idLength = in.U8();
    h->colourMapType = in.U8();
    h->imageType = in.U8();
    h->colourMapFirst = in.U16();
    h->colourMapLength = in.U16();
    h->colourMapEntrySize = in.U8();
    h->xOrigin = in.U16();
    h->yOrigin = in.U16();
    h->width = in.U16();
    h->height = in.U16();
    h->pixelDepth = in.U8();
    h->imageDescriptor = in.U8();
    return in.ok();
}

// Has to keep the same order and widths as ReadTGAHeader.
void WriteTGAHeader(ByteWriter& out, const TGAHeader& h) {
    out.U8(h.idLength);
    out.U8(h.colourMapType);
    out.U8(h.imageType);
    out.U16(h.colourMapFirst);
    out.U16(h.colourMapLength);
    out.U8(h.colourMapEntrySize);
    out.U16(h.xOrigin);
    out.U16(h.yOrigin);
    out.U16(h.width);
    out.U16(h.height);
    out.U8(h.pixelDepth);
    out.U8(h.imageDescriptor);
}

namespace {
bool Refuse(const char* what, const char* why) {
    DebugString("Image %s refused: %s\n", what ? what : "", why);
    return false;
}
}  // namespace

bool loadImage(const uint8_t* data, size_t size, int* width, int* height, std::vector<RGBA>* pixels,
               const char* what) {
    ByteReader in(data, size, ByteOrder::Little);
    TGAHeader h;
    if (!ReadTGAHeader(in, &h)) return Refuse(what, "shorter than its header");
    if (h.imageType != 2) return Refuse(what, "not an uncompressed true-colour image");
    if (h.pixelDepth != 24 && h.pixelDepth != 32) return Refuse(what, "not 24 or 32 bits per pixel");
    if (h.colourMapType > 1) return Refuse(what, "unknown colour-map type");
    if (h.width == 0 || h.height == 0) return Refuse(what, "no pixels");
    // Entry bits round up to whole bytes: 256 entries of 15 bits take 256 * 2 = 512 bytes.
    size_t mapBytes = h.colourMapType == 1 ? size_t(h.colourMapLength) * ((h.colourMapEntrySize + 7u) / 8u) : 0;
    if (!in.Skip(h.idLength) || !in.Skip(mapBytes)) return Refuse(what, "cut short before its pixels");
    const size_t bytesPerPixel = h.pixelDepth / 8u;
    const size_t rowBytes = size_t(h.width) * bytesPerPixel;
    // Obtaining all rows in one view lets the loops below run without further length checks.
    const uint8_t* body = in.View(rowBytes * h.height);
    if (!body) return Refuse(what, "cut short in its pixels");

    pixels->assign(size_t(h.width) * h.height, RGBA{});
    const bool topDown = (h.imageDescriptor & kTGATopDown) != 0;
    for (size_t r = 0; r < h.height; ++r) {
        // Bottom-up files are turned over here: with 4 rows, output row 0 comes from stored row 3.
        const uint8_t* src = body + (topDown ? r : h.height - 1 - r) * rowBytes;
        RGBA* out = pixels->data() + r * h.width;
        for (size_t x = 0; x < h.width; ++x, src += bytesPerPixel)
            out[x] = RGBA{src[2], src[1], src[0], bytesPerPixel == 4 ? src[3] : uint8_t(255)};
    }
    *width = h.width;
    *height = h.height;
    return true;
}

bool loadImage(FILE* file, int* width, int* height, std::vector<RGBA>* pixels, const char* what) {
    if (!file) return Refuse(what, "no file");
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    // A zero from fread means either the end or an error, and this tells them apart.
    if (ferror(file)) return Refuse(what, "read error");
    return loadImage(bytes.data(), bytes.size(), width, height, pixels, what);
}

std::vector<uint8_t> EncodeTGA32(const RGBA* pixels, int width, int height) {
    ByteWriter out(ByteOrder::Little);
    TGAHeader h;
    h.imageType = 2;
    h.width = static_cast<uint16_t>(width);
    h.height = static_cast<uint16_t>(height);
    h.pixelDepth = 32;
    h.imageDescriptor = kTGATopDown | 8;  // 8 alpha bits
    WriteTGAHeader(out, h);
    // Counts from the 16-bit header fields, so the body agrees with the size the header states.
    const size_t count = size_t(h.width) * h.height;
    for (size_t i = 0; i < count; ++i) {
        // TGA stores blue first, the reverse of the RGBA colour order.
        out.U8(pixels[i].blue);
        out.U8(pixels[i].green);
        out.U8(pixels[i].red);
        out.U8(pixels[i].alpha);
    }
    return out.Take();
}
