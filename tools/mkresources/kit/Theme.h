#pragma once
// The kit's look in one place: a small palette of inks, a navy and ivory
// interface with gold trim, light from the top left, and the DejaVu faces
// each kind of text is set in.

#include "mkresources/core/Canvas.h"

namespace theme {

// Inks.
inline constexpr Colour kInk{22, 26, 44};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kCream{250, 244, 225};
inline constexpr Colour kGold{240, 200, 90};
inline constexpr Colour kGoldLight{248, 222, 140};
inline constexpr Colour kGoldDeep{196, 146, 42};
inline constexpr Colour kGrey{150, 152, 162};
inline constexpr Colour kGreyLight{202, 206, 216};
inline constexpr Colour kRed{206, 40, 44};
inline constexpr Colour kGreen{64, 174, 96};
inline constexpr Colour kSky{156, 204, 255};
inline constexpr Colour kBlack{0, 0, 0};

// Interface surfaces.
inline constexpr Colour kNavyDark{18, 28, 62};
inline constexpr Colour kNavy{32, 52, 112};
inline constexpr Colour kNavyLight{70, 104, 186};
inline constexpr Colour kIvory{250, 249, 243};
inline constexpr Colour kIvoryShade{226, 229, 240};
inline constexpr Colour kPanelEdge{88, 96, 132};
// The engraved double line of dialogs (dark, then light one pixel down).
inline constexpr Colour kEngraveDark{120, 124, 161};
inline constexpr Colour kEngraveLight{255, 255, 255};
// Felt of the tables.
inline constexpr Colour kFelt{22, 112, 64};
inline constexpr Colour kFeltDark{8, 58, 34};

// Faces: file names in the DejaVu folder, all of them from fonts-dejavu-core.
inline constexpr const char* kSans = "DejaVuSans.ttf";
inline constexpr const char* kSansBold = "DejaVuSans-Bold.ttf";
inline constexpr const char* kSansMonoBold = "DejaVuSansMono-Bold.ttf";
inline constexpr const char* kSerif = "DejaVuSerif.ttf";
inline constexpr const char* kSerifBold = "DejaVuSerif-Bold.ttf";

}  // namespace theme
