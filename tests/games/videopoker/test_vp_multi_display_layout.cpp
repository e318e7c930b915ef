// The multi-hand screen's tables: where each digit layout puts its digits
// and commas, the card cels, the pay-table rows and frames of each machine
// type, the denomination sign and the grid of small hands.

#include <gtest/gtest.h>

#include <vector>

#include "games/videopoker/display/VPMultiLayout.h"
#include "test_vp_machine_support.h"

namespace {

using namespace vpm;

// Checks the multi-hand screen's layout as plain functions: a type, value, card or index goes in
// and positions, cels or view numbers come out, with no machine and no drawing. Each test walks a
// table of inputs and expected results. Several tables include inputs outside the valid range,
// which must give a fixed fallback. NumberCase describes one readout with its digits, their
// positions and up to two commas, where 0 means that no comma is drawn.
struct NumberCase {
    const char* what;
    int type;
    int value;
    // Falls from place to place in readouts that start at the units, and rises in those that start
    // at the first digit.
    std::vector<int> digitX;  // by place
    std::vector<int> digits;  // by place
    int comma1X;
    int comma2X;
};

TEST(VPMultiLayoutTest, EveryNumberLayoutPlacesItsDigitsAndCommas) {
    // Take credits 12,345: place 0 is the units digit 5 at 442, and the places step 9 to the left
    // as far as 424. The comma at 419 widens the next step to 14, so the 2 lands at 410. With four
    // digits there is no comma and the units start at 437. The won readout runs the other way,
    // from 245 to the right.
    const NumberCase table[] = {
        {"credits 12,345", kNumberCredits, 12345, {442, 433, 424, 410, 401}, {5, 4, 3, 2, 1}, 419, 0},
        {"credits 1,234", kNumberCredits, 1234, {437, 428, 419, 410}, {4, 3, 2, 1}, 0, 0},
        {"credits 0", kNumberCredits, 0, {437}, {0}, 0, 0},
        {"credits 999,999", kNumberCredits, 999999, {442, 433, 424, 410, 401, 392}, {9, 9, 9, 9, 9, 9}, 419, 0},
        {"won 1,234,567", kNumberWon, 1234567, {245, 260, 270, 280, 295, 305, 315}, {1, 2, 3, 4, 5, 6, 7}, 254, 289},
        {"won 12,345,678", kNumberWon, 12345678, {245, 255, 270, 280, 290, 304, 314, 324}, {1, 2, 3, 4, 5, 6, 7, 8},
         264, 299},
        {"won 12,345", kNumberWon, 12345, {245, 255, 270, 280, 290}, {1, 2, 3, 4, 5}, 264, 0},
        {"won 123,456", kNumberWon, 123456, {245, 255, 265, 280, 290, 300}, {1, 2, 3, 4, 5, 6}, 274, 0},
        {"won 40", kNumberWon, 40, {245, 255}, {4, 0}, 0, 0},
        {"coins in 250", kNumberCoinsIn, 250, {48, 57, 66}, {2, 5, 0}, 0, 0},
        {"left row 9,999", kNumberRowLeft, 9999, {110, 103, 97, 91}, {9, 9, 9, 9}, 0, 0},
        {"left row 10,000", kNumberRowLeft, 10000, {110, 103, 97, 87, 81}, {0, 0, 0, 0, 1}, 93, 0},
        {"left row 1,000,000", kNumberRowLeft, 1000000, {110, 103, 97, 87, 81, 75, 65}, {0, 0, 0, 0, 0, 0, 1}, 93, 71},
        {"right row 1,000", kNumberRowRight, 1000, {412, 418, 424, 430}, {1, 0, 0, 0}, 0, 0},
        {"result panel 4,000", kNumberResult, 4000, {352, 343, 334, 325}, {0, 0, 0, 4}, 0, 0},
        {"result panel 20,000", kNumberResult, 20000, {352, 343, 334, 320, 311}, {0, 0, 0, 0, 2}, 329, 0},
        {"rollover 45", kNumberRollover, 45, {352, 343}, {5, 4}, 0, 0},
        {"hand 24 paying 40", kNumberFirstHand + 24, 40, {258, 264}, {4, 0}, 0, 0},
        {"hand 0 paying 5", kNumberFirstHand, 5, {64}, {5}, 0, 0},
        // A five-digit payout in a small hand has no room for a comma: none is drawn.
        {"hand 48 paying 20,000", kNumberFirstHand + 48, 20000, {452, 458, 464, 470, 476}, {2, 0, 0, 0, 0}, 0, 0},
    };
    for (const NumberCase& c : table) {
        const NumberLayout layout = LayOutNumber(c.type, c.value);
        // Must hold before the loop, which reads as many places as the case lists and not as many
        // as were laid out.
        ASSERT_EQ(layout.digits, static_cast<int>(c.digitX.size())) << c.what;
        for (size_t i = 0; i < c.digitX.size(); ++i) {
            EXPECT_EQ(layout.x[i], c.digitX[i]) << c.what << " place " << i;
            EXPECT_EQ(layout.digit[i], c.digits[i]) << c.what << " place " << i;
        }
        EXPECT_EQ(layout.comma1X, c.comma1X) << c.what;
        EXPECT_EQ(layout.comma2X, c.comma2X) << c.what;
    }
}

TEST(VPMultiLayoutTest, NumbersTakeTheirRowSpritesAndGrowth) {
    // Growth matches the direction of the places above: 0 where they run left from the units, 1
    // where they run right from the first digit. Small hands have their own value, 2.
    struct Case { int type; int y; int sprite; int growth; } table[] = {
        {kNumberCoinsIn, 351, kMediumDigits, 1}, {kNumberWon, 351, kWonDigits, 1},
        {kNumberCredits, 351, kMediumDigits, 0}, {kNumberResult, 329, kMediumDigits, 0},
        {kNumberRollover, 321, kMediumDigits, 0}, {kNumberFirstHand + 24, 145, kSmallDigits, 2},
        {kNumberRowLeft, 0, kSmallDigits, 0},     {kNumberRowRight, 0, kSmallDigits, 1},
    };
    for (const Case& c : table) {
        EXPECT_EQ(NumberY(c.type), c.y) << c.type;
        EXPECT_EQ(NumberSprite(c.type), c.sprite) << c.type;
        EXPECT_EQ(NumberGrowth(c.type), c.growth) << c.type;
    }
    for (int bad : {-1, 7, 99, 149}) EXPECT_FALSE(IsNumberType(bad)) << bad;
    // Values past eight digits or below 0 are held to the readout's range.
    EXPECT_EQ(LayOutNumber(kNumberWon, 123456789).digits, 8);
    EXPECT_EQ(LayOutNumber(kNumberWon, -5).digits, 1);
}

TEST(VPMultiLayoutTest, CardCelsFollowSuitBlocksAndWildCards) {
    // Each suit takes 13 cels with the ace first, in the order spades, clubs, diamonds, hearts, so
    // 3H is 3 x 13 + 2 = 41. On types 5 and 10 the deuces are wild and move to 54 to 57 in the
    // same suit order: 2S is cel 1 on type 0 but 54 on type 5. The joker is 58.
    struct Case { int type; CardValue card; int cel; } table[] = {
        {0, VP(14, 4), 0},   {0, VP(13, 4), 12},  {0, VP(14, 1), 13}, {0, VP(2, 2), 27},
        {0, VP(13, 3), 51},  {0, VP(2, 4), 1},    {10, VP(15, 0), 58}, {8, VP(15, 0), 58},
        {5, VP(2, 4), 54},   {5, VP(2, 1), 55},   {5, VP(2, 2), 56},  {10, VP(2, 3), 57},
        {5, VP(3, 3), 41},   {0, kNoCard, kBackCel},
    };
    for (const Case& c : table) EXPECT_EQ(CardCel(c.type, c.card), c.cel) << c.type << " card " << c.card;
}

TEST(VPMultiLayoutTest, PayRowsFramesAndLabelsByMachineType) {
    struct Case { int type; int rows; int artwork; int mask; } tables[] = {
        {0, 9, 3220046, 3220038}, {5, 10, 3220052, 3220040}, {10, 11, 3220049, 3220039}, {3, 0, 0, 0},
    };
    for (const Case& c : tables) {
        EXPECT_EQ(PayTableFor(c.type).rows, c.rows) << c.type;
        EXPECT_EQ(PayTableFor(c.type).artwork, c.artwork) << c.type;
        EXPECT_EQ(MaskViewFor(c.type), c.mask) << c.type;
        // Rows count from 0, so the row count itself is the first index past the end. Type 3 has
        // no rows here, and even its row 0 gives null.
        EXPECT_EQ(PayRowFor(c.type, c.rows), nullptr) << c.type;
    }
    // The column depends on the type: row 5 is on the right for types 0 and 5, but type 10, with
    // eleven rows, keeps it on the left and has row 6 on the right. Rows past either end get the
    // plain frame, and so does type 7.
    struct Row { int type; int row; int frame; int frameCel; bool right; } rows[] = {
        {0, 0, 3220041, 24, false},  {0, 5, 3220014, 8, true},    {0, 8, 3220011, 2, true},
        {0, 9, kPlainFrame, 0, false}, {0, -1, kPlainFrame, 0, false}, {5, 2, 3220012, 4, false},
        {5, 5, 3220017, 14, true},   {10, 0, 3220042, 26, false}, {10, 5, 3220018, 16, false},
        {10, 6, 3220017, 14, true},  {10, 11, kPlainFrame, 0, false}, {7, 0, kPlainFrame, 0, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FrameViewFor(r.type, r.row), r.frame) << r.type << " row " << r.row;
        EXPECT_EQ(FrameCelFor(FrameViewFor(r.type, r.row)), r.frameCel) << r.type << " row " << r.row;
        if (const PayRow* p = PayRowFor(r.type, r.row)) { EXPECT_EQ(p->rightColumn, r.right) << r.type << " " << r.row; }
    }
    // The wild royal of deuces and joker wild is named as one, not as a natural royal.
    EXPECT_EQ(PayRowFor(10, 3)->labelCel, PayRowFor(5, 2)->labelCel);
}

TEST(VPMultiLayoutTest, DenominationSignMovesOnlyOnTheWildPartyMachine) {
    // The cel depends on the index: 2, 3, 4, 6 and 8 give 0 to 4, while 5 and -1 fall back to 0.
    // On type 10 those five indexes also shift x, to 531, 536 or 534; its index 5 stays at the 542
    // that the other types use.
    struct Case { int type; int index; int x; int cel; } table[] = {
        {10, 2, 531, 0}, {10, 3, 536, 1}, {10, 4, 536, 2}, {10, 6, 534, 3}, {10, 8, 534, 4},
        {10, 5, 542, 0}, {0, 2, 542, 0},  {0, 8, 542, 4},  {5, 6, 542, 3},  {5, -1, 542, 0},
    };
    for (const Case& c : table) {
        const DenominationSign sign = DenominationSignFor(c.type, c.index);
        EXPECT_EQ(sign.x, c.x) << c.type << " " << c.index;
        EXPECT_EQ(sign.y, 289);
        EXPECT_EQ(sign.cel, c.cel) << c.type << " " << c.index;
    }
}

TEST(VPMultiLayoutTest, GridPlacesSmallCardsAndPayouts) {
    // Hands run from 0 to 48 and places from 0 to 4. The cards of hand 0 start at 38 and its fifth
    // stands at 83, 45 further right.
    struct Case { int hand; int place; int x; int y; } table[] = {
        {0, 0, 38, 31}, {0, 4, 83, 31}, {24, 2, 257, 126}, {48, 4, 483, 224}, {30, 3, 203, 159},
    };
    for (const Case& c : table) {
        int x = 0, y = 0;
        SmallCardPlace(c.hand, c.place, x, y);
        EXPECT_EQ(x, c.x) << c.hand;
        EXPECT_EQ(y, c.y) << c.hand;
    }
    int x = 0, y = 0;
    PayoutPlace(24, x, y);
    EXPECT_EQ(x, 244);
    EXPECT_EQ(y, 141);
    // x still holds 244 from the call before, so the 0 shows that an index past 48 overwrites the
    // output and doesn't leave it as it was.
    SmallCardPlace(49, 0, x, y);
    EXPECT_EQ(x, 0);
    PayoutPlace(-1, x, y);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(MainCardX(4), 351);
    EXPECT_EQ(HeldMarkerX(2), 241);
}

}  // namespace
