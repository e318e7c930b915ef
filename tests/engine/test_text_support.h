#pragma once
// Fonts built in the tests: a "FONT" resource with its sheet, a sprite font,
// the DejaVu Sans TrueType file as the "TTF " resources of the TrueType
// fonts, and golden-image comparison of a frame-buffer area.

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

class FrameBuffer;

// The sheet of the test "FONT" resources.
inline constexpr int kTestSheet = 5000;
inline constexpr int kTestSheetCell = 8;     // width of a sheet cell
inline constexpr int kTestSheetRow = 11;     // height of a sheet cell
inline constexpr int kTestFontGlyphs = 137;  // glyph indices 0 to 136

// Width of glyph index g in the test resource font (inclusive box width).
int TestResourceGlyphWidth(int g);
// Adds the sheet (once) and "FONT" `number` with the given spacing.
void AddTestResourceFont(int number, int letterSpacing = 1, int lineHeight = 12, int widthAdd = 0);
// Adds raw "FONT" data.
void AddFontData(int number, const std::vector<uint8_t>& bytes);
// The header and glyph entries of a "FONT" resource (glyph count as given).
std::vector<uint8_t> FontBytes(int sheet, int widthAdd, int heightAdd, int spacing, int lineHeight, int count,
                               int entries);

// Width of the cel for glyph cel c in the test sprite fonts.
int TestSpriteCelWidth(int cel);
inline constexpr int kTestSpriteCelHeight = 12;
// Adds the sprite font of font number `font` ("TEX " 2100000 + font), 191 cels.
void AddTestSpriteFont(int font);

// Reads DejaVu Sans (from fonts-dejavu-core) into the bytes given; false
// when it is not installed.
bool ReadDejaVuSans(std::vector<uint8_t>* bytes);
// Adds it as every "TTF " resource the TrueType fonts use.
bool AddTrueTypeFonts();
// Adds arbitrary bytes as "TTF " resource `number`.
void AddTrueTypeData(int number, const std::vector<uint8_t>& bytes);

// Compares `area` of the frame with tests/engine/golden/<name>.tga; with
// CASINO_REGENERATE_GOLDEN=1 it writes the file instead. On a mismatch the
// picture is written to <name>.actual.tga in the working folder. Returns an
// empty string on success, else what went wrong.
std::string CompareWithGolden(FrameBuffer* frame, const sRECT& area, const std::string& name);

// Pixels of the area that differ from `background`.
int CountPixelsNot(FrameBuffer* frame, const sRECT& area, RGB background);
// The smallest rectangle holding every pixel of the area that differs from
// `background` (empty when none).
sRECT InkBox(FrameBuffer* frame, const sRECT& area, RGB background);
