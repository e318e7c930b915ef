/*
 * Converts face records between their 76 stored bytes and FACEINFO, and judges the values they
 * hold. The reader and the writer must walk the fields in the same order. Decoding checks size and
 * layout alone; whether the values make a face is a separate question for FaceInfoFault.
 */
#include "cards/FaceInfo.h"

FACEINFO ReadFaceInfo(ByteReader& reader) {
    FACEINFO face{};
    for (int32_t& piece : face.piece) piece = reader.I32();
    face.skinTone = reader.I8();
    for (int8_t& x : face.xOffset) x = reader.I8();
    for (int8_t& y : face.yOffset) y = reader.I8();
    // Twelve 4-byte pieces, the tone and 24 offsets make 73 bytes; these 3 bring the record to 76.
    reader.Skip(3);
    return face;
}

void WriteFaceInfo(ByteWriter& writer, const FACEINFO& face) {
    for (int32_t piece : face.piece) writer.I32(piece);
    writer.I8(face.skinTone);
    for (int8_t x : face.xOffset) writer.I8(x);
    for (int8_t y : face.yOffset) writer.I8(y);
    writer.Zeros(3);
}

bool DecodeFaceFile(const uint8_t* data, size_t size, FACEINFO& out) {
    if (!data || size != kFaceInfoSize) return false;
    ByteReader reader(data, size, ByteOrder::Little);
    // Read into a local so that a failed read leaves `out` untouched.
    FACEINFO face = ReadFaceInfo(reader);
    if (!reader.ok()) return false;
    out = face;
    return true;
}

std::vector<uint8_t> EncodeFaceFile(const FACEINFO& face) {
    ByteWriter writer(ByteOrder::Little);
    WriteFaceInfo(writer, face);
    return writer.Take();
}

bool CanSpeakFaceInfo(const FACEINFO& face) {
    for (int32_t piece : face.piece)
        if (piece != 0 && piece < kFirstTalkingPiece) return false;
    return true;
}

const char* FaceInfoFault(const FACEINFO& face) {
    if (face.piece[FMP_HEAD] == 0) return "it has no head";
    if (face.skinTone < 0 || face.skinTone > 3) return "its skin tone is out of range";
    for (int32_t piece : face.piece)
        if (piece < 0) return "a piece number is out of range";
    return nullptr;
}
