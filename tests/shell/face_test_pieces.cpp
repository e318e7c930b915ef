/*
 * Builds sprites of plain coloured rectangles in memory and registers them with the default
 * resource manager, so face tests need no real art. A list of cel sizes and offsets becomes a
 * palette and then a set of cels, which are written out as resource data and stored under the
 * piece's number. The full face record refers to those same numbers, so the pieces must be added
 * before such a face is drawn.
 */
#include "face_test_pieces.h"

#include <vector>

#include "platform/pixels/Sprite.h"
#include "platform/pixels/TexBuilder.h"
#include "platform/resources/ResourceManager.h"

namespace {

// One cel of a test piece: its size and its offset within the sprite.
struct FaceTestCel {
    int width, height, x, y;
};

void AddFaceTestSprite(int number, const std::vector<FaceTestCel>& cels) {
    TEX tex;
    std::vector<std::vector<RGBA>> images;
    // The palette has to cover every cel, so a first pass makes all the pictures and offers their
    // colours. They are kept in images because the second pass encodes the same pixels.
    for (size_t i = 0; i < cels.size(); ++i) {
        RGBA colour;
        // Red steps by 20 to give each cel its own colour. Past cel 10 it wraps in eight bits, so
        // cel 11 is 260 - 256 = 4, yet all 15 cels of the longest pieces still differ.
        colour.red = static_cast<uint8_t>(40 + 20 * i);
        colour.green = 90;
        colour.blue = 140;
        colour.alpha = 255;
        images.emplace_back(static_cast<size_t>(cels[i].width) * cels[i].height, colour);
        tex.AddPaletteImage(images.back().data(), cels[i].width, cels[i].height);
    }
    tex.SetPaletteFromStored();
    for (size_t i = 0; i < cels.size(); ++i) {
        tex.AddCel(images[i].data(), cels[i].width, cels[i].height, 4, false);
        // Applies to the cel added last, so it must directly follow its AddCel.
        tex.SetLastCelOffsets(cels[i].x, cels[i].y);
    }
    std::vector<uint8_t> data = tex.Write();
    ResourceManager* manager = DefaultResourceManager();
    manager->AddResource(new TSprite(kResTEX, number, data.data(), static_cast<int>(data.size()), manager));
}

std::vector<FaceTestCel> SameCels(int count, FaceTestCel cel) { return std::vector<FaceTestCel>(count, cel); }

}  // namespace

void AddFaceTestPieces() {
    AddFaceTestSprite(kTestTorso, SameCels(5, {100, 40, 0, 44}));
    AddFaceTestSprite(kTestClothing, SameCels(1, {100, 30, 0, 54}));
    for (int jaw = 0; jaw < 4; ++jaw) AddFaceTestSprite(kTestHead + jaw, SameCels(5, {60, 70, 20, 10}));
    AddFaceTestSprite(kTestEye, SameCels(5, {12, 8, 5, 30}));
    // The second view sits ten pixels right of the first, and the third overlaps both.
    AddFaceTestSprite(kTestEye + 1, SameCels(5, {10, 8, 15, 30}));
    AddFaceTestSprite(kTestEye + 2, SameCels(1, {14, 8, 10, 32}));
    AddFaceTestSprite(kTestHair, SameCels(2, {70, 30, 15, 0}));
    AddFaceTestSprite(kTestHair + 1, SameCels(2, {70, 30, 15, 0}));
    for (int k = 0; k < 3; ++k) AddFaceTestSprite(kTestNose + k, SameCels(1, {10, 10, 45, 40}));
    AddFaceTestSprite(kTestMouth, SameCels(15, {20, 8, 40, 58}));
    AddFaceTestSprite(kTestMouth + 1, SameCels(15, {20, 8, 40, 58}));
    AddFaceTestSprite(kTestMouth + 2, SameCels(1, {20, 8, 40, 58}));
    for (int k = 0; k < 3; ++k) AddFaceTestSprite(kTestBrow + k, SameCels(3, {12, 4, 30, 24}));
    AddFaceTestSprite(kTestBeard, SameCels(15, {40, 20, 30, 60}));
    AddFaceTestSprite(kTestGlasses, SameCels(1, {50, 12, 25, 28}));
    AddFaceTestSprite(kTestGlassesAnimated, SameCels(4, {50, 12, 25, 28}));
}

FACEINFO FullTestFace() {
    // The order must follow the piece indexes, since the loop copies slot by slot. Both eye slots
    // share one number, as do both brow slots. If FMP_NUM_PIECES grew, the new slots would
    // silently hold 0.
    const int pieces[FMP_NUM_PIECES] = {kTestTorso, kTestClothing, kTestHead, kTestEye,   kTestEye,   kTestHair,
                                        kTestNose,  kTestMouth,    kTestBrow, kTestBrow,  kTestBeard, kTestGlasses};
    // Zeroes the whole record, so every field not set below, the offsets included, stays 0.
    FACEINFO face{};
    for (int piece = 0; piece < FMP_NUM_PIECES; ++piece) face.piece[piece] = pieces[piece];
    face.skinTone = 2;
    return face;
}
