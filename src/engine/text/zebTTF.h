#pragma once
// TrueType glyph sprites. A TrueType font is rasterised once per font,
// size and colour into a sprite of 256 cels (one per character code) that
// the resource manager keeps under the type "FNTS", so that every text in
// the same font, size and colour shares it. The sprite carries three
// user-data blocks: the 256 glyph left offsets, the line height and the
// FTFontInfo it was made with.

#include <cstdint>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/text/zebFontTable.h"
#include "platform/pixels/Sprite.h"

class ResourceManager;

inline constexpr int kFontSpriteCels = 256;
enum FontSpriteUserData { kFontSpriteLeftOffsets = 0, kFontSpriteLineHeight = 1, kFontSpriteInfo = 2 };

// A glyph sprite made from generated TEX data.
class FontSprite : public TSprite {
public:
    FontSprite(ResourceType type, int number, const unsigned char* data, int size, ResourceManager* manager)
        : TSprite(type, number, data, size, manager) {}
};

// 26.6 fixed point to whole pixels, halves away from zero.
int RoundF26Dot6(long value);

// Rasterises the 256 codes of `face` (its character size already set) in
// the colour and grey mode of `info`, adds the sprite to `manager` under
// ("FNTS", key) holding one reference, and attaches the user data. Fills
// the left offsets and the line height. Null (after a log line) when the
// glyphs cannot be made into a sprite of 256 cels.
FontSprite* BuildFontSprite(FT_Face face, int32_t key, const FTFontInfo& info, ResourceManager* manager,
                            int8_t (&leftOffsets)[kFontSpriteCels], int16_t* lineHeight);

// Reads a cached sprite's user data; false when it is not a complete
// font sprite of 256 cels.
bool ReadFontSpriteUserData(const Resource* resource, int8_t (&leftOffsets)[kFontSpriteCels], int16_t* lineHeight,
                            FTFontInfo* info);

// Pair kerning of two character codes in whole pixels (0 when the face
// has none).
int FreeTypePairKerning(FT_Face face, unsigned char left, unsigned char right);
