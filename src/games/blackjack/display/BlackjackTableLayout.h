#pragma once
// Where the blackjack table puts what a player reads: each seat's card and
// bet slots, the action panel and its buttons, and the result badges. The
// action panel stands low between the two front seats' plaques, below every
// seat's stakes (split hands' and insurance stakes too), so nothing a
// player must read lies under it while the human decides.
// Header-only: the art generator draws the action panel from the same
// numbers, and the layout test checks them.

namespace blackjack_layout {

struct Point {
    int x, y;
};

// Cards are 40 x 56; a fan climbs 12 right and 6 up a card.
inline constexpr int kCardWidth = 40, kCardHeight = 56;
inline constexpr int kCardStepX = 12, kCardStepY = -6;

// Card slots of seats 0 to 3: 0 a single hand, 1 and 2 two hands side by
// side, 3 a third hand above them, 4 and 5 the top row of four hands.
inline constexpr Point kCardSlots[4][6] = {
    {{384, 236}, {323, 236}, {402, 236}, {374, 147}, {323, 147}, {402, 147}},
    {{192, 236}, {145, 236}, {224, 236}, {202, 147}, {155, 147}, {234, 147}},
    {{515, 174}, {469, 174}, {548, 174}, {515, 89}, {469, 89}, {548, 89}},
    {{57, 174}, {1, 174}, {80, 174}, {57, 89}, {1, 89}, {80, 89}},
};

// The slot of hand `hand` among `numHands`: one hand in slot 0, two or
// three in slots 1 to 3, four in a square of slots 1, 2, 4 and 5.
constexpr int CardSlot(int numHands, int hand) {
    int slot = 0;
    if (numHands == 2 || numHands == 3)
        slot = hand + 1;
    else if (numHands >= 4)
        slot = hand < 2 ? hand + 1 : hand + 2;
    return slot >= 0 && slot < 6 ? slot : 0;
}

// Bet slots of seats 0 to 3, laid out as the card slots; the last column
// is where the insurance stake stands. A chip is 30 x 21.
inline constexpr int kInsuranceSlot = 6;
inline constexpr Point kBetSlots[4][7] = {
    {{363, 305}, {300, 272}, {378, 272}, {350, 184}, {300, 184}, {378, 184}, {323, 305}},
    {{203, 306}, {122, 272}, {200, 272}, {177, 184}, {131, 184}, {209, 184}, {243, 306}},
    {{495, 235}, {453, 203}, {532, 203}, {499, 120}, {450, 120}, {529, 120}, {455, 235}},
    {{70, 234}, {-18, 203}, {61, 203}, {36, 120}, {-18, 120}, {61, 120}, {110, 234}},
};
inline constexpr int kChipWidth = 30, kChipHeight = 21;

// The action panel: a title strip, stand and hit side by side, double and
// split below them, and the wide surrender button at the foot.
inline constexpr int kActionPanelWidth = 138, kActionPanelHeight = 123;
inline constexpr int kActionTitleStrip = 24;
// At the screen's foot, below Royal Match's lower betting circle.
inline constexpr Point kActionPanelAt = {241, 480 - kActionPanelHeight - 4};
inline constexpr int kActionButtonHeight = 28;
inline constexpr int kActionButtonWidth = 64, kActionWideButtonWidth = 130;
struct ActionButton {
    int x, y, width;
};
// By action: 0 stand, 1 hit, 2 double, 3 split, 4 surrender.
inline constexpr ActionButton kActionButtons[5] = {
    {4, 28, kActionButtonWidth}, {70, 28, kActionButtonWidth}, {4, 59, kActionButtonWidth},
    {70, 59, kActionButtonWidth}, {4, 90, kActionWideButtonWidth},
};

// The insurance question stands where the action panel does, on its
// picture, so that it too leaves every card, stake and plaque in sight:
// the question under the title strip, Yes and No side by side at the foot
// where the action panel keeps its wide button.
inline constexpr Point kInsurancePanelAt = kActionPanelAt;
inline constexpr int kInsuranceTextX = 6, kInsuranceTextY = kActionTitleStrip + 3;
inline constexpr int kInsuranceTextWidth = kActionPanelWidth - 2 * kInsuranceTextX;
inline constexpr int kInsuranceTextHeight = 58;
// By answer: 0 yes, 1 no.
inline constexpr ActionButton kInsuranceButtons[2] = {{4, 90, kActionButtonWidth}, {70, 90, kActionButtonWidth}};

// Result badges are 78 x 22. A lone hand's badge is centred on its cards;
// split hands stand 79 apart, so each of their badges stands over its
// hand's first card, pushed away from its neighbour to leave this gap.
inline constexpr int kBadgeWidth = 78, kBadgeHeight = 22;
inline constexpr int kSplitBadgeGap = 8;
inline constexpr int kScreenWidth = 640, kScreenHeight = 480;
constexpr bool IsRightHandSlot(int slot) { return slot == 2 || slot == 5; }

}  // namespace blackjack_layout
