#pragma once
// Hand-made TEX data for tests: a palette and loops of cels whose rows are
// given as raw run bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/ByteWriter.h"
#include "platform/base/Geometry.h"

struct HandCel {
    int16_t width = 0, height = 0, x = 0, y = 0;
    std::vector<std::vector<uint8_t>> rows;  // run bytes of each row
};

// Palette entry i is (i, 255 - i, i * 7 mod 256) unless overridden.
inline RGB TestPaletteColour(int i) {
    return RGB{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)};
}

inline std::vector<uint8_t> MakeTex(const std::vector<std::vector<HandCel>>& loops) {
    ByteWriter out(ByteOrder::Little);
    out.Bytes("tex 1001", 8);
    for (int i = 0; i < 256; ++i) {
        RGB c = TestPaletteColour(i);
        out.U8(c.red);
        out.U8(c.green);
        out.U8(c.blue);
    }
    out.U16(static_cast<uint16_t>(loops.size()));
    for (const auto& loop : loops) {
        out.U16(static_cast<uint16_t>(loop.size()));
        for (const HandCel& c : loop) {
            out.I16(c.width);
            out.I16(c.height);
            out.I16(0);
            out.I16(0);
            out.I16(c.x);
            out.I16(c.y);
            for (const auto& row : c.rows) {
                out.U16(static_cast<uint16_t>(row.size()));
                out.Bytes(row.data(), row.size());
            }
        }
    }
    return out.Take();
}

// The colour table a sprite makes from the test palette.
inline std::vector<TEX_PIXEL> TestColours() {
    std::vector<TEX_PIXEL> colours(256);
    for (int i = 0; i < 256; ++i) colours[i] = RGBtoTEX_PIXEL(TestPaletteColour(i));
    return colours;
}
