#pragma once
// What the face-maker package and the face maker's own views hold: the
// numbering of the pieces, the piece lists, and the dialog's view numbers.
// The generator and the pack's tests both read this list.

#include <array>

namespace facekit {

// The package of talking pieces, beside the main pack.
inline constexpr const char* kPieceArchive = "1020000.prf";
// The piece list the face maker reads ("INI "), and the small older list
// that is copied to the faces folder.
inline constexpr int kPieceList = 1020009;
inline constexpr int kOlderPieceList = 1000001;

// The face box every piece is drawn in: all parts sit at the face's point
// and each cel's own offset places it inside this box.
inline constexpr int kBoxWidth = 100;
inline constexpr int kBoxHeight = 84;

// Piece numbers: 1020000 + type x 1000 + (index + 1) x 10. A piece owns
// the ten numbers from there; multi-view pieces use the next ones too.
inline constexpr int kPieceBase = 1020000;
inline constexpr int PieceNumber(int type, int index) { return kPieceBase + type * 1000 + (index + 1) * 10; }

// Cels of the pieces' views.
inline constexpr int kSkinTones = 4;
inline constexpr int kBeneathCel = 4;      // torso and head: drawn under everything
inline constexpr int kJawViews = 3;        // head views h + 1 .. h + 3, the jaw dropped
inline constexpr int kMouthCels = 15;      // closed, then the talking shapes
inline constexpr int kEyeCels = 5;         // open, half, closed, glance left, glance right
inline constexpr int kBrowCels = 3;        // rest, happy, sad
inline constexpr int kGlintCels = 12;      // the animated glasses

// The face maker dialog: background, buttons, slots and tabs.
inline constexpr int kBackground = 2000017;
inline constexpr int kCloseButton = 2000005;
inline constexpr int kNewButton = 2000010;
inline constexpr int kSaveButton = 2000013;
inline constexpr int kLoadButton = 2000016;
inline constexpr int kCentreButton = 2000021;
inline constexpr std::array<int, 4> kSkinToneButtons = {2000025, 2000026, 2000027, 2000028};
inline constexpr int kRandomButton = 2000035;
inline constexpr int kRemoveButton = 2000036;
inline constexpr int kPieceButton = 2000037;
inline constexpr int kPreviousPage = 2000042;
inline constexpr int kNextPage = 2000043;
inline constexpr int kHelpButton = 2000059;
inline constexpr int kMannequin = 2000076;   // cel 0 the head over a torso preview, 1 its shadow
inline constexpr int kPageButton = 2000077;
inline constexpr int kSlotFrame = 2000080;   // 12 cels: per skin tone plain, selected, lit
inline constexpr std::array<int, 4> kMoveButtons = {2000090, 2000091, 2000092, 2000093};  // up, down, left, right
inline constexpr int kPieceIndicator = 2000094;  // one cel per kind of piece
inline constexpr int kPairPanel = 2000095;
inline constexpr std::array<int, 3> kPairButtons = {2000096, 2000097, 2000098};  // left, right, both
inline constexpr int kFirstTab = 2000300;
inline constexpr int kTabs = 10;
inline constexpr int kIndicatorCels = 10;
// The action buttons down the right (Random Face, New Face, Load, Save,
// Help, Close): the first one's corner on the full-screen dialog, their
// size and the step down to the next. Scripted walks click them.
inline constexpr int kActionX = 496, kActionY = 232, kActionWidth = 136, kActionHeight = 32, kActionStep = 41;

// Sizes the face maker's code relies on.
inline constexpr int kSlotWidth = 102;
inline constexpr int kSlotHeight = 86;

}  // namespace facekit
