/*
 * Decodes a glyph sheet's header and rectangles in one forward pass, cutting the glyph count down
 * to what the table and the data can hold.
 */
#include "engine/text/zebFontResource.h"

#include <algorithm>

#include "platform/base/ByteReader.h"
#include "platform/base/DebugLog.h"

bool ParseFontResource(const uint8_t* data, size_t size, FontResourceHeader* header,
                       GlyphBox (&glyphs)[kMaxFontGlyphs]) {
    *header = FontResourceHeader{};
    ByteReader in(data, size, ByteOrder::Little);
    FontResourceHeader h;
    h.sheet = in.U16();
    h.widthAdd = in.I16();
    h.heightAdd = in.I16();
    h.letterSpacing = in.I16();
    h.lineHeight = in.I16();
    const int declared = in.U16();
    // One check covers all six fields, so no glyph entry is touched when the header is cut short.
    if (!in.ok()) {
        DebugString("FONT data of %zu bytes is too short for its header\n", size);
        return false;
    }
    int count = declared;
    if (!OSAssert(count <= kMaxFontGlyphs)) count = kMaxFontGlyphs;
    // Whole entries only: 20 bytes after the header give 20 / 8 = 2 glyphs, and the last 4 bytes
    // are ignored.
    const int fits = static_cast<int>(in.Remaining() / kFontGlyphEntrySize);
    if (!OSAssert(count <= fits)) count = fits;
    for (int i = 0; i < count; ++i) {
        glyphs[i].top = in.U16();
        glyphs[i].left = in.U16();
        glyphs[i].bottom = in.U16();
        glyphs[i].right = in.U16();
    }
    h.glyphCount = count;
    *header = h;
    return true;
}
