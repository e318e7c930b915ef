#pragma once
// The blackjack table's pictures: the table itself with the dealer at rest,
// the seats' bet-area shapes, the small table cards, the seats' chips, the
// result badges, the cut card, and the action and card-count panels. The
// generator and the pack's tests both read these numbers.

#include <array>
#include <vector>

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"
#include "games/blackjack/display/BlackjackTableLayout.h"
#include "platform/base/Geometry.h"

namespace bjart {

// The room's background, 640 x 480.
inline constexpr int kTable = 5005;
inline constexpr int kTableWidth = 640, kTableHeight = 480;
// Where the dealer at rest stands in it: head top, torso's middle, and the
// table's near edge that cuts him at the waist.
inline constexpr int kDealerHeadTop = 5;
inline constexpr int kDealerCentreX = 300;
inline constexpr int kTableEdgeY = 64;

// Bet-area shapes: one cel per table position, each placed by its own
// offset so the view stands at (0, 0).
inline constexpr int kBetAreas = 5006;
inline constexpr int kTablePositions = 4;
// The seat at each table position (right to left).
inline constexpr std::array<int, 4> kSeatAt = {2, 0, 1, 3};
// Top-left corners of slot 0 of each seat's cards and chips, by seat, and
// of the other slots of a split (the chips' slots and the insurance point).
inline constexpr std::array<sPOINT, 4> kCardSlot0 = {sPOINT{384, 236}, sPOINT{192, 236}, sPOINT{515, 174},
                                                     sPOINT{57, 174}};
inline constexpr std::array<std::array<sPOINT, 7>, 4> kBetSlots = {{
    {sPOINT{363, 305}, sPOINT{300, 272}, sPOINT{378, 272}, sPOINT{350, 184}, sPOINT{300, 184}, sPOINT{378, 184},
     sPOINT{323, 305}},
    {sPOINT{203, 306}, sPOINT{122, 272}, sPOINT{200, 272}, sPOINT{177, 184}, sPOINT{131, 184}, sPOINT{209, 184},
     sPOINT{243, 306}},
    {sPOINT{495, 235}, sPOINT{453, 203}, sPOINT{532, 203}, sPOINT{499, 120}, sPOINT{450, 120}, sPOINT{529, 120},
     sPOINT{455, 235}},
    {sPOINT{70, 234}, sPOINT{-18, 203}, sPOINT{61, 203}, sPOINT{36, 120}, sPOINT{-18, 120}, sPOINT{61, 120},
     sPOINT{110, 234}},
}};
// A felt chip's cel, placed by its top-left corner.
inline constexpr int kChipWidth = 30, kChipHeight = 21;

// Table cards: the views of the seats at table positions 0 to 3, the
// dealer's, and the doubled third card turned sideways. Cel 13 x row +
// rank - 1, rows spades, clubs, diamonds, hearts; cel 52 and 53 backs.
inline constexpr std::array<int, 5> kCardViews = {5001, 5002, 5003, 5004, 5007};
inline constexpr int kDoubledCard = 5008;
inline constexpr int kCardCels = 54;
inline constexpr int kBackCel = 53;
inline constexpr int kCardWidth = 40, kCardHeight = 56;
// Every card cel carries a soft shadow this far right and down.
inline constexpr int kCardShadow = 2;
// The index stays readable under the next card of a fan.
inline constexpr int kFanStep = 12;

// The chips of the seats at table positions 1 to 3 (5009 is position 0's).
inline constexpr std::array<int, 3> kSeatChipViews = {5010, 5011, 5012};

// Result badges: won, lost, bust, push, surrendered, blackjack.
inline constexpr int kBadges = 5042;
inline constexpr int kBadgeCels = 6;
inline constexpr int kBadgeWidth = 78, kBadgeHeight = 22;

// The cut card standing in the shoe, and laid on the table; both placed by
// their own offsets.
inline constexpr int kCutCardInShoe = 5025;
inline constexpr int kCutCardOnTable = 5041;
inline constexpr sPOINT kShoeAt = {420, 40};

// The action panel, its two short buttons a row (stand and hit, double
// and split) over the kit's wide button 3200239 (130 x 28), placed as
// the table lays them out; the short buttons' own view, and the hint
// markers that outline the short, the kit's (86 x 28) and the wide size.
inline constexpr int kActionPanel = 5014;
inline constexpr int kActionPanelWidth = blackjack_layout::kActionPanelWidth;
inline constexpr int kActionPanelHeight = blackjack_layout::kActionPanelHeight;
// Every panel's title strip holds a title in the caption font (73) whole.
inline constexpr int kTitleStrip = blackjack_layout::kActionTitleStrip;
inline constexpr int kActionTitleStrip = blackjack_layout::kActionTitleStrip;
inline constexpr int kButtonHeight = blackjack_layout::kActionButtonHeight;
inline constexpr int kButtonWidth = 86, kWideButtonWidth = blackjack_layout::kActionWideButtonWidth;
inline constexpr int kActionButton = 5020;
inline constexpr int kActionHintMarker = 5021;
inline constexpr int kHintMarker = 5016;
inline constexpr int kWideHintMarker = 5017;
// The settings page's rule lists, wide enough for "Split up to 3 Times".
inline constexpr int kSettingsDropList = 5022;
inline constexpr int kSettingsDropListWidth = 176, kSettingsDropListHeight = 22;
// The card-count panel: close box 1092 at (80, 7), four lines at x 5 from
// y 38 a step of 14, 100 x 15. The stud tables' action dialog shares it:
// two buttons of 3200222 at x 10, y 38 and 73, the hint marker over them.
inline constexpr int kCountPanel = 1060;
inline constexpr int kCountPanelWidth = 106, kCountPanelHeight = 112;

// The table cards' cels, each over its shadow: upright, and the same
// turned a quarter to the left (the top-left corner to the bottom left).
struct TableCardCels {
    std::vector<Image> upright, sideways;
};
TableCardCels DrawTableCardCels(FontLibrary& fonts);

}  // namespace bjart

// The table, the bet-area shapes, the badges and the cut card.
void AddBlackjackTableViews(Pack& pack, FontLibrary& fonts);
// The table cards and the seats' chips.
void AddBlackjackCardViews(Pack& pack, FontLibrary& fonts);
// The action panel, its hint markers and the card-count panel.
void AddBlackjackPanelViews(Pack& pack);
// A panel of w x h as the action panel's: navy title strip, ivory body, gilt frame and shadow.
Image DrawBlackjackTitledPanel(int w, int h);
// A panel of w x h like the card-count panel (title strip, caption line,
// ivory body, shadow), and the hint marker round a w x h button.
Image DrawCaptionedPanel(int w, int h);
Image DrawButtonHintMarker(int w, int h);
