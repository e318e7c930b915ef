/*
 * Maps machine types, hands, places and values to sprite numbers and screen positions for the
 * multi-hand display. It keeps no state, so each answer depends on the arguments and constant
 * tables alone. Pay rows exist for machine types 0, 5 and 10; other types get null, zero or
 * default answers. Numbers take the longest path: LayOutNumber clamps the value, counts its
 * digits, orders them by NumberGrowth and looks up each x, while NumberY gives the y they share.
 */
#include "games/videopoker/display/VPMultiLayout.h"

#include <iterator>

#include "games/videopoker/VideoPokerHand.h"
#include "games/videopoker/display/VPMultiGrid.h"

namespace vpm {

namespace {

// Suit blocks of the card sprites: spades, clubs, diamonds, hearts.
int SuitBlock(int suit) {
    // An unknown suit gives -1, which CardCel turns into a card back unless the card is a joker.
    switch (suit) {
        case SUIT_SPADES: return 0;
        case SUIT_CLUBS: return 1;
        case SUIT_DIAMONDS: return 2;
        case SUIT_HEARTS: return 3;
        default: return -1;
    }
}

// These step by 59 while MainCardX steps by 58, so a marker's offset from its card grows from 4 to
// 8 pixels and cannot be one constant.
constexpr int kHeldX[5] = {123, 182, 241, 300, 359};

// Rows of each machine type: column, frame view, label cel, hands-won y, credits y.
constexpr PayRow kType0Rows[] = {
    {false, 3220041, 11, 253, 262}, {false, 3220021, 5, 275, 283}, {false, 3220017, 6, 294, 302},
    {false, 3220016, 7, 312, 320},  {false, 3220015, 8, 330, 338}, {true, 3220014, 9, 254, 264},
    {true, 3220013, 10, 278, 288},  {true, 3220012, 12, 302, 312}, {true, 3220011, 13, 326, 336},
};
// A row's index is the hand result passed to PayRowFor, so the order must match the evaluator's;
// moving a row would give a win another row's frame.
constexpr PayRow kType5Rows[] = {
    {false, 3220041, 1, 253, 262}, {false, 3220021, 2, 275, 283}, {false, 3220012, 3, 294, 302},
    {false, 3220019, 4, 312, 320}, {false, 3220018, 5, 330, 338}, {true, 3220017, 6, 253, 263},
    {true, 3220016, 7, 274, 284},  {true, 3220015, 8, 294, 302},  {true, 3220014, 9, 312, 320},
    {true, 3220013, 10, 330, 338},
};
constexpr PayRow kType10Rows[] = {
    {false, 3220042, 0, 252, 260}, {false, 3220041, 1, 268, 276}, {false, 3220021, 2, 285, 293},
    {false, 3220020, 3, 301, 309}, {false, 3220019, 4, 317, 325}, {false, 3220018, 5, 333, 341},
    {true, 3220017, 6, 255, 265},  {true, 3220016, 7, 276, 286},  {true, 3220015, 8, 296, 304},
    {true, 3220014, 9, 314, 322},  {true, 3220013, 10, 332, 340},
};

// Digit places of the readouts, units first for the layouts growing left.
constexpr int kRowLeftShort[4] = {110, 103, 97, 91};
// The wider steps after the third and sixth digits, 97 to 87 and 75 to 65, make room for the
// commas at 93 and 71.
constexpr int kRowLeftLong[8] = {110, 103, 97, 87, 81, 75, 65, 59};
constexpr int kCreditsShort[4] = {437, 428, 419, 410};
constexpr int kCreditsLong[8] = {442, 433, 424, 410, 401, 392, 378, 369};
constexpr int kPanelShort[4] = {352, 343, 334, 325};
constexpr int kPanelLong[8] = {352, 343, 334, 320, 311, 302, 288, 279};

struct WonRow {
    int x[kMaxDigits];
    int comma1;
    int comma2;
};
// Indexed by digit count; row 0 only fills its index, as CountDigits returns at least 1. The first
// digit stays at 245, so the commas move with the length: 12345 has one at 264 after its second
// digit, and 1234567 has them at 254 and 289.
constexpr WonRow kWonRows[9] = {
    {{245, 255, 265, 275}, 0, 0},
    {{245, 255, 265, 275}, 0, 0},
    {{245, 255, 265, 275}, 0, 0},
    {{245, 255, 265, 275}, 0, 0},
    {{245, 255, 265, 275}, 0, 0},
    {{245, 255, 270, 280, 290}, 264, 0},
    {{245, 255, 265, 280, 290, 300}, 274, 0},
    {{245, 260, 270, 280, 295, 305, 315}, 254, 289},
    {{245, 255, 270, 280, 290, 304, 314, 324}, 264, 299},
};

const PayRow* RowsOf(int type, int& count) {
    switch (type) {
        case 0: count = static_cast<int>(std::size(kType0Rows)); return kType0Rows;
        case 5: count = static_cast<int>(std::size(kType5Rows)); return kType5Rows;
        case 10: count = static_cast<int>(std::size(kType10Rows)); return kType10Rows;
        default: count = 0; return nullptr;
    }
}

bool ValidHand(int hand) { return hand >= 0 && hand < kGridHands; }

}  // namespace

int CardCel(int type, CardValue card) {
    const int rank = GetRank(card);
    const int block = SuitBlock(GetSuit(card));
    // The type is checked first so that the wild rank is looked up only for a known machine type.
    const bool wild = IsVideoPokerMachineType(type) && GetVideoPokerRankWild(type, card) == kVideoPokerWildRank;
    // Jokers must leave here, before the suit and rank tests below can turn them into a card back.
    if (rank == RANK_JOKER) return wild ? kWildJokerCel : kJokerCel;
    if (block < 0 || rank < RANK_ACE_LOW || rank > RANK_ACE_HIGH) return kBackCel;
    if (wild) return kWildDeuceCel + block;
    // High and low aces share one cel. Each suit block has 13 cels, so a rank value of 5 in block
    // 1 gives 13 + 5 - 1 = 17.
    const int face = rank == RANK_ACE_HIGH ? RANK_ACE_LOW : rank;
    return block * 13 + face - 1;
}

int MainCardX(int place) { return place >= 0 && place < 5 ? 119 + 58 * place : 0; }

int HeldMarkerX(int place) { return place >= 0 && place < 5 ? kHeldX[place] : 0; }

// The last number equals the length of the type's pay row table, 9, 10 or 11, and has to change
// with it.
PayTableArt PayTableFor(int type) {
    switch (type) {
        case 0: return {3220046, 3220048, 3220047, 9};
        case 5: return {3220052, 3220053, 3220054, 10};
        case 10: return {3220049, 3220051, 3220050, 11};
        default: return {};
    }
}

int MaskViewFor(int type) {
    switch (type) {
        case 0: return 3220038;
        case 5: return 3220040;
        case 10: return 3220039;
        default: return 0;
    }
}

const PayRow* PayRowFor(int type, int row) {
    int count = 0;
    const PayRow* rows = RowsOf(type, count);
    return rows && row >= 0 && row < count ? &rows[row] : nullptr;
}

// A losing hand's result of -1 finds no row and so gets the plain frame.
int FrameViewFor(int type, int row) {
    const PayRow* r = PayRowFor(type, row);
    return r ? r->frameView : kPlainFrame;
}

// Views in the consecutive run lie two cels apart, counted from the plain frame. The two views
// outside the run have their cels set by hand, and any other view gives 0.
int FrameCelFor(int frameView) {
    if (frameView >= 3220011 && frameView <= 3220021) return 2 * (frameView - kPlainFrame);
    if (frameView == 3220041) return 24;
    if (frameView == 3220042) return 26;
    return 0;
}

DenominationSign DenominationSignFor(int type, int denominationIndex) {
    DenominationSign sign;
    int shift = 0;
    switch (denominationIndex) {
        case 2: sign.cel = 0, shift = -11; break;
        case 3: sign.cel = 1, shift = -6; break;
        case 4: sign.cel = 2, shift = -6; break;
        case 6: sign.cel = 3, shift = -8; break;
        case 8: sign.cel = 4, shift = -8; break;
        default: break;
    }
    // Only type 10 moves the sign, so index 2 shifts it 11 to the left there and leaves it in
    // place elsewhere. The cel is chosen for every type.
    if (type == 10) sign.x += shift;
    return sign;
}

void SmallCardPlace(int hand, int place, int& x, int& y) {
    if (!ValidHand(hand) || place < 0 || place > 4) {
        x = y = 0;
        return;
    }
    // Hands fill the grid row by row, seven to a row: hand 9 is in row 1, column 2.
    const int row = hand / 7;
    x = vpmgrid::kGridX[row][hand % 7][place];
    y = vpmgrid::kGridY[row] - 6;
}

void PayoutPlace(int hand, int& x, int& y) {
    if (!ValidHand(hand)) {
        x = y = 0;
        return;
    }
    x = vpmgrid::kPayoutX[hand / 7][hand % 7];
    y = vpmgrid::kPayoutY[hand / 7];
}

// Two separate ranges are valid: the fixed readouts, and one type for each extra hand.
bool IsNumberType(int type) {
    return (type >= kNumberRowLeft && type <= kNumberRollover) ||
           (type >= kNumberFirstHand && type < kNumberFirstHand + kGridHands);
}

int NumberSprite(int type) {
    switch (type) {
        case kNumberCoinsIn:
        case kNumberCredits:
        case kNumberResult:
        case kNumberRollover: return kMediumDigits;
        case kNumberWon: return kWonDigits;
        default: return kSmallDigits;
    }
}

// Returns 0 for numbers that grow left from a fixed units digit, 1 for those that grow right from
// a fixed first digit, and 2 for the centred payouts of the extra hands.
int NumberGrowth(int type) {
    switch (type) {
        case kNumberRowRight:
        case kNumberCoinsIn:
        case kNumberWon: return 1;
        case kNumberRowLeft:
        case kNumberCredits:
        case kNumberResult:
        case kNumberRollover: return 0;
        default: return 2;
    }
}

int NumberY(int type) {
    switch (type) {
        case kNumberCoinsIn:
        case kNumberWon:
        case kNumberCredits: return 351;
        case kNumberResult: return kResultNumberY;
        case kNumberRollover: return 321;
        default: break;
    }
    if (type >= kNumberFirstHand && type < kNumberFirstHand + kGridHands) {
        int x = 0, y = 0;
        PayoutPlace(type - kNumberFirstHand, x, y);
        return y + 4;
    }
    return 0;
}

// Zero counts as one digit, so an empty meter still shows a 0. The count stops at kMaxDigits to
// stay within the digit arrays.
int CountDigits(int value) {
    int digits = 1;
    for (int v = value; v >= 10 && digits < kMaxDigits; v /= 10) ++digits;
    return digits;
}

NumberLayout LayOutNumber(int type, int value) {
    NumberLayout out;
    // Clamping comes before the count, so the digits and their number describe the same value.
    if (value < 0) value = 0;
    if (value > kMaxNumber) value = kMaxNumber;
    const int n = CountDigits(value);
    out.digits = n;
    const bool left = NumberGrowth(type) == 0;
    // Digit of each place: units first when growing left, else from the left.
    int v = value;
    for (int i = 0; i < n; ++i) {
        const int d = v % 10;
        v /= 10;
        // For 123, a number growing left stores 3, 2, 1 and the others store 1, 2, 3, so place i
        // always matches entry i of its x table.
        out.digit[left ? i : n - 1 - i] = d;
    }
    // Four digits still use the short tables and get no comma; the fifth switches to the spacing
    // with comma gaps.
    const bool longNumber = n > 4;
    for (int i = 0; i < n; ++i) {
        int& x = out.x[i];
        switch (type) {
            case kNumberRowLeft: x = longNumber ? kRowLeftLong[i] : kRowLeftShort[i]; break;
            case kNumberRowRight: x = 412 + 6 * i; break;
            case kNumberCoinsIn: x = 48 + 9 * i; break;
            case kNumberWon: x = kWonRows[n].x[i]; break;
            case kNumberCredits: x = longNumber ? kCreditsLong[i] : kCreditsShort[i]; break;
            case kNumberResult:
            case kNumberRollover: x = longNumber ? kPanelLong[i] : kPanelShort[i]; break;
            default: {
                int px = 0, py = 0;
                PayoutPlace(type - kNumberFirstHand, px, py);
                // Digits are 6 apart, so taking off 3 for each centres the number on px + 20: one
                // digit starts at px + 17, three at px + 11.
                x = px + 20 - 3 * n + 6 * i;
                break;
            }
        }
    }
    // Commas only where the layout has a place for them.
    switch (type) {
        case kNumberRowLeft:
            // Units stay put in numbers that grow left, so each comma has one fixed x whatever the
            // length.
            if (n > 4) out.comma1X = 93;
            if (n > 6) out.comma2X = 71;
            break;
        case kNumberWon:
            out.comma1X = kWonRows[n].comma1;
            out.comma2X = kWonRows[n].comma2;
            break;
        case kNumberCredits:
            if (n > 4) out.comma1X = 419;
            if (n > 6) out.comma2X = 385;
            break;
        case kNumberResult:
        case kNumberRollover:
            if (n > 4) out.comma1X = 329;
            if (n > 6) out.comma2X = 295;
            break;
        default: break;
    }
    return out;
}

}  // namespace vpm
