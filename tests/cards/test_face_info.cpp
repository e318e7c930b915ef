/*
 * Checks the 76-byte face record, both as a file of its own and as part of a larger record.
 * EncodeFaceFile and DecodeFaceFile use a fixed little-endian layout, while WriteFaceInfo and
 * ReadFaceInfo take the byte order of the stream they are given. The last test covers the rule for
 * which pieces can speak.
 */
#include <gtest/gtest.h>

#include "cards/FaceInfo.h"

namespace {

// Gives each slot its own values, so that swapped slots show. The offsets include negative numbers
// and stay within int8_t: y runs from -100 to 87 over the twelve slots.
FACEINFO SampleFace() {
    FACEINFO face{};
    for (int i = 0; i < FMP_NUM_PIECES; ++i) {
        face.piece[i] = 1020100 + i * 1000 + 1;
        face.xOffset[i] = static_cast<int8_t>(i - 6);
        face.yOffset[i] = static_cast<int8_t>(-100 + i * 17);
    }
    face.piece[FMP_GLASSES] = 0;
    face.skinTone = 2;
    return face;
}

}  // namespace

TEST(FaceInfo, FaceFileLayoutIsLittleEndianWithZeroPadding) {
    FACEINFO face = SampleFace();
    face.piece[FMP_TORSO] = 0x01020304;
    std::vector<uint8_t> bytes = EncodeFaceFile(face);
    ASSERT_EQ(bytes.size(), kFaceInfoSize);
    // Twelve pieces of four bytes fill bytes 0 to 47, then come the skin tone, twelve x offsets
    // from 49, twelve y offsets from 61 and three bytes of padding.
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[3], 0x01);
    EXPECT_EQ(bytes[48], 2);                                  // skin tone
    EXPECT_EQ(bytes[49], static_cast<uint8_t>(-6));           // first x offset
    EXPECT_EQ(bytes[61], static_cast<uint8_t>(-100));         // first y offset
    EXPECT_EQ(bytes[73] | bytes[74] | bytes[75], 0);

    FACEINFO back{};
    ASSERT_TRUE(DecodeFaceFile(bytes.data(), bytes.size(), back));
    EXPECT_EQ(back, face);
    EXPECT_EQ(EncodeFaceFile(back), bytes);
}

TEST(FaceInfo, OnlySeventySixBytesDecode) {
    FACEINFO face = SampleFace();
    std::vector<uint8_t> bytes = EncodeFaceFile(face);
    FACEINFO out = {};
    out.skinTone = 3;
    const FACEINFO untouched = out;
    std::vector<uint8_t> shorter(bytes.begin(), bytes.end() - 1);
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(DecodeFaceFile(shorter.data(), shorter.size(), out));
    EXPECT_FALSE(DecodeFaceFile(longer.data(), longer.size(), out));
    EXPECT_FALSE(DecodeFaceFile(nullptr, 76, out));
    EXPECT_EQ(out, untouched);
    // Padding is ignored when read.
    bytes[75] = 0xEE;
    ASSERT_TRUE(DecodeFaceFile(bytes.data(), bytes.size(), out));
    EXPECT_EQ(out, face);
}

TEST(FaceInfo, EmbeddedRecordsFollowTheEnclosingFilesOrder) {
    FACEINFO face = SampleFace();
    face.piece[FMP_HEAD] = 0x0A0B0C0D;
    ByteWriter big(ByteOrder::Big);
    big.U8(0x55);  // something of the enclosing record before the face
    WriteFaceInfo(big, face);
    const std::vector<uint8_t>& bytes = big.Data();
    ASSERT_EQ(bytes.size(), 1 + kFaceInfoSize);
    // The head is piece 2, so it starts 8 bytes into the face, after the one leading byte. Its
    // high byte comes first here.
    EXPECT_EQ(bytes[1 + 8], 0x0A);
    EXPECT_EQ(bytes[1 + 11], 0x0D);

    ByteReader reader(bytes.data(), bytes.size(), ByteOrder::Big);
    reader.U8();
    EXPECT_EQ(ReadFaceInfo(reader), face);
    EXPECT_TRUE(reader.ok());

    ByteWriter little(ByteOrder::Little);
    WriteFaceInfo(little, face);
    EXPECT_EQ(little.Data(), EncodeFaceFile(face));

    // Forty bytes end inside the record. ReadFaceInfo still returns a face, so callers must look
    // at ok() before using it.
    ByteReader truncated(bytes.data(), 40, ByteOrder::Big);
    ReadFaceInfo(truncated);
    EXPECT_FALSE(truncated.ok());
}

// A piece of 0 is skipped and 1020000 is the lowest that can speak. One piece below that silences
// the whole face, even with a good head, and a negative number does not count as empty.
TEST(FaceInfo, OnlyTalkingPiecesCanSpeak) {
    FACEINFO face{};
    EXPECT_TRUE(CanSpeakFaceInfo(face));
    face.piece[FMP_HEAD] = 1020000;
    EXPECT_TRUE(CanSpeakFaceInfo(face));
    face.piece[FMP_NOSE] = 1019999;
    EXPECT_FALSE(CanSpeakFaceInfo(face));
    face.piece[FMP_NOSE] = -5;
    EXPECT_FALSE(CanSpeakFaceInfo(face));
}
