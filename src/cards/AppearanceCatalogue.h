#pragma once
// What the user can dress the tables with: the card fronts and backs, the
// table backgrounds and the background songs, each with the string key of
// its display name. Pure tables; the shell answers from them.

#include <string>

namespace appearance {

inline constexpr int kNumCardFronts = 6;
inline constexpr int kCardFronts[kNumCardFronts] = {3150140, 3150144, 3150148, 3150152, 3150156, 3150160};

// 32 designs in the large size, then the same in the poker size (+100).
inline constexpr int kNumCardBackDesigns = 32;
inline constexpr int kNumCardBacks = 2 * kNumCardBackDesigns;
inline constexpr int kFirstLargeCardBack = 3150640;
inline constexpr int kFirstPokerCardBack = 3150740;

inline constexpr int kNumBackgrounds = 27;
inline constexpr int kFirstBackground = 2300000;
inline constexpr int kBackgroundPreviewOffset = 500;

// Songs at or above this number are medleys of shuffled parts.
inline constexpr int kFirstMedley = 2405500;

// The card back at `index` (0..63); 0 outside.
int CardBackView(int index);
// -1 when the view is no card back of the catalogue.
int CardBackIndex(int view);
int CardFrontIndex(int view);
// Background view at `index`; -1 outside 0..26.
int BackgroundView(int index);
int BackgroundIndex(int view);

// The display name keys; empty when the number is not in the catalogue.
std::string CardFrontNameKey(int view);
std::string CardBackNameKey(int view);
std::string BackgroundNameKey(int view);
std::string SongNameKey(int song);

// Card-front kinds by view number.
inline bool IsMultiCelDeck(int view) { return view >= 3150000; }
inline bool IsGermanDeck(int view) { return view == 3150000; }
inline bool IsFrenchDeck(int view) { return view == 3150001 || view == 3150002; }

}  // namespace appearance
