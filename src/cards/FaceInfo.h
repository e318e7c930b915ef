#pragma once
// A face built in the face maker: the piece used for each of twelve piece
// types, a skin tone and a pixel offset per piece. Stored as a 76-byte
// record: in face files (".fac") the piece words are little-endian; a record
// embedded in another file follows that file's byte order.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"

enum FaceMakerPiece : int32_t {
    FMP_TORSO = 0,
    FMP_CLOTHING,
    FMP_HEAD,
    FMP_LEFT_EYE,
    FMP_RIGHT_EYE,
    FMP_HAIR,
    FMP_NOSE,
    FMP_MOUTH,
    FMP_LEFT_EYEBROW,
    FMP_RIGHT_EYEBROW,
    FMP_FACIAL_HAIR,
    FMP_GLASSES,
    FMP_NUM_PIECES,
};

constexpr size_t kFaceInfoSize = 76;
// Pieces numbered from here up can move their mouths; older packages' pieces
// (from 1000000) cannot.
constexpr int32_t kFirstTalkingPiece = 1020000;

struct FACEINFO {
    int32_t piece[FMP_NUM_PIECES];  // view number of each piece, 0 = none
    int8_t skinTone;                // cel of the skin-coloured views, 0 to 3
    int8_t xOffset[FMP_NUM_PIECES];
    int8_t yOffset[FMP_NUM_PIECES];

    bool operator==(const FACEINFO&) const = default;
};

// Reads a record in the reader's byte order; the three padding bytes are skipped.
FACEINFO ReadFaceInfo(ByteReader& reader);
// Writes a record in the writer's byte order, padding zeroed.
void WriteFaceInfo(ByteWriter& writer, const FACEINFO& face);

// A face file's bytes: exactly 76, little-endian. False leaves `out` as it was.
bool DecodeFaceFile(const uint8_t* data, size_t size, FACEINFO& out);
std::vector<uint8_t> EncodeFaceFile(const FACEINFO& face);

// True when every non-zero piece is a talking piece; a face with no pieces passes.
bool CanSpeakFaceInfo(const FACEINFO& face);

// Why a record is no face the face maker could have made (random bytes, a
// zeroed file): the fault in words, or null for a face. The face maker never
// makes a face without a head; skin tones are 0 to 3; piece numbers are
// view numbers, never negative.
const char* FaceInfoFault(const FACEINFO& face);
