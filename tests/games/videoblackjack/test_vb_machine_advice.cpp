// The machine's advice: the chart rows of player hands, the dealer's column,
// the two charts (the Super one playing unsplit 6s, 7s and 8s as their hard
// totals), the double-down fallback, and what the tutorial panel is given.

#include <cstring>

#include "games/videoblackjack/VideoBlackjackAdvice.h"
#include "test_vb_machine_support.h"

namespace {

// Lays out decks card by card, plays a game to a chosen point and asks the machine what it would
// do there. DealAndAsk builds a fresh machine for each case, so cases share no cards, credits or
// bank, and the reference it returns is good only until the next call. The first tests go through
// a dealt hand to the chart row, the dealer's column and the recommended play. The later ones
// mostly call the chart, marker and explanation functions directly, with one dealt hand tying them
// to what the tutorial panel receives.
class VBAdviceTest : public VBMachineFixture {
protected:
    // Deals the stacked cards (player, hole, player, up, then hits) with 5
    // credits bet; `rich`: the stake can be paid again.
    VideoBlackjackAI& DealAndAsk(int type, const std::string& deck, const std::string& keys = "", bool rich = true) {
        // The old machine goes first because Machine() builds a new one only when none exists; the
        // machine type must be in the seam before that happens.
        machine.reset();
        players.clear();
        host.texts.clear();
        host.pictures.clear();
        // With an empty bank and exactly the 5 credits of the bet on the meter, nothing is left
        // after the deal to pay for a double or a split.
        Human(0, rich ? M(1000) : M(0));
        seam.machineId = type;
        Machine().SetCredits(5);
        Deck(deck);
        Play(5, keys);
        return Machine().GetAI();
    }
};

// The row is the hand's place in the chart, and the action is what remains after the machine
// checks whether the play can be paid for, so the same row can appear with two actions.
struct AdviceCase {
    const char* name;
    int type;
    const char* deck;
    const char* keys;
    bool rich;
    int row;
    VBAction action;
};

TEST_F(VBAdviceTest, RowsAndPlaysOfHands) {
    // The rows follow from the cards: hard 8 to 16 sit at the total less 4 (16 is row 12), the
    // soft hands shown at their total (soft 18 is row 18), and pairs at the card plus 19 (eights
    // are 27, aces as 11 are 30). A hard 8 has three rows by its cards: 5-3 is 2, 2-6 is 3 and 6-2
    // is 4. An ace up needs the "n" key, since the insurance question comes before the player's
    // turn.
    const AdviceCase table[] = {
        {"hard 16 against a 10 hits (code 5)", 0, "10S 9C 6D 10H", "", true, 12, kVBActionHit},
        {"hard 16 against a 6 stands", 0, "10S 9C 6D 6H", "", true, 12, kVBActionStand},
        {"soft 18 against a 3 doubles", 0, "AS 9C 7D 3H", "", true, 18, kVBActionDouble},
        {"soft 18 against a 3 stands when the stake cannot be paid", 0, "AS 9C 7D 3H", "", false, 18,
         kVBActionStand},
        {"soft 17 against a 3 hits when the stake cannot be paid", 0, "AS 9C 6D 3H", "", false, 17, kVBActionHit},
        {"hard 11 against a 10 hits on this chart", 0, "5S 9C 6D 10H", "", true, 7, kVBActionHit},
        {"eights split against a 10", 0, "8S 9C 8D 10H", "", true, 27, kVBActionSplit},
        {"eights split against an ace", 0, "8S 9C 8D AH", "n", true, 27, kVBActionSplit},
        {"eights that cannot be paid again are a hard 16", 0, "8S 9C 8D 10H", "", false, 12, kVBActionHit},
        {"a king and a queen are a hard 20", 0, "KS 9C QD 6H", "", true, 0, kVBActionStand},
        {"five and three", 0, "5S 9C 3D 6H", "", true, 2, kVBActionHit},
        {"two then six", 0, "2S 9C 6D 6H", "", true, 3, kVBActionHit},
        {"six then two is a hard 8", 0, "6S 9C 2D 6H", "", true, 4, kVBActionHit},
        {"aces that cannot be split: soft 13's row", 0, "AS 9C AD 6H", "", false, 13, kVBActionHit},
        {"aces split", 0, "AS 9C AD 6H", "", true, 30, kVBActionSplit},
        {"Super: eights stand against a 6", 1, "8S 9C 8D 6H", "", true, 27, kVBActionStand},
        {"Super: eights hit against a 10", 1, "8S 9C 8D 10H", "", true, 27, kVBActionHit},
        {"Super: sevens stand against a 4", 1, "7S 9C 7D 4H", "", true, 26, kVBActionStand},
        {"Super: sixes stand against a 5, hit against a 3", 1, "6S 9C 6D 5H", "", true, 25, kVBActionStand},
        {"Super: sixes hit against a 3", 1, "6S 9C 6D 3H", "", true, 25, kVBActionHit},
        {"Super: nines stand", 1, "9S 9C 9D 7H", "", true, 28, kVBActionStand},
        {"Super: fives double", 1, "5S 9C 5D 7H", "", true, 24, kVBActionDouble},
        {"Super: aces are a soft 12", 1, "AS 9C AD 6H", "", true, 13, kVBActionDouble},
        {"after a split the Super chart: eights hit against a 10", 0, "8S 9C 8D 10H 8C", "p", true, 27,
         kVBActionHit},
    };
    for (const AdviceCase& c : table) {
        SCOPED_TRACE(c.name);
        VideoBlackjackAI& ai = DealAndAsk(c.type, c.deck, c.keys, c.rich);
        // The row and action describe a hand still to be played, so a deal that ended the game or
        // left a question open stops the test here.
        ASSERT_TRUE(Machine().IsPlayersTurn());
        EXPECT_EQ(ai.GetPlayerChartValue(Machine().GetCurrentHand()), c.row);
        EXPECT_EQ(ai.GetPlayerAction(Machine().GetCurrentHand()), c.action);
        // The machine's own recommendation must match the direct question to the AI.
        EXPECT_EQ(Machine().GetRecommendedAction(), c.action);
    }
}

TEST_F(VBAdviceTest, TheUpCardIsTheDealersSecondCard) {
    // Columns run from 0 for a 2 to 9 for an ace, with the king sharing the ten's column 8. The
    // hole cards differ from the up cards, so reading the wrong one shows: AC under 7H would give
    // 9 instead of 5.
    const struct {
        const char* deck;
        int column;
    } table[] = {{"10S 9C 6D 2H", 0}, {"10S AC 6D 7H", 5}, {"10S 2C 6D KH", 8}, {"10S 9C 6D AH", 9}};
    for (const auto& c : table) EXPECT_EQ(DealAndAsk(0, c.deck).GetDealerChartValue(), c.column) << c.deck;
}

TEST_F(VBAdviceTest, TheDealerStandsOnSoftSeventeenAndSixCards) {
    // The dealer holds the second and fourth cards: ace and 6 make a soft 17, which stands, while
    // 9 and 7 below make 16, which must draw.
    DealAndAsk(0, "10S AC 9D 6H");
    EXPECT_TRUE(Machine().GetAI().DealerShouldStand());  // soft 17
    DealAndAsk(0, "10S 9C 9D 7H");
    EXPECT_FALSE(Machine().GetAI().DealerShouldStand());  // 16
}

TEST_F(VBAdviceTest, SuperChartHasNoSplitAndAgreesBelowThePairs) {
    for (int row = 0; row < kVBChartRows; ++row)
        for (int column = 0; column < kVBChartColumns; ++column) {
            EXPECT_NE(VBChartCode(true, row, column), kVBChartSplit) << row << "/" << column;
            // Rows 0 to 20 hold the hard and soft hands, where the two charts must be identical;
            // the pair rows above them may differ.
            if (row <= 20) { EXPECT_EQ(VBChartCode(true, row, column), VBChartCode(false, row, column)); }
        }
    // Unsplit 6s, 7s and 8s play as hard 12, 14 and 16.
    for (const auto& rows : {std::pair{25, 8}, std::pair{26, 10}, std::pair{27, 12}})
        for (int column = 0; column < kVBChartColumns; ++column)
            EXPECT_EQ(VBChartCode(true, rows.first, column), VBChartCode(true, rows.second, column));
}

TEST_F(VBAdviceTest, MarkersAndPictures) {
    // A chart cell is 14 wide and 18 high, and the column is the up card less 2, so a 7 gives 5 *
    // 14. In the pairs picture the row is 11 less the card: sixes are row 5 and twos row 9. Sixes
    // and aces both total 12, so only the soft flag tells them apart.
    struct MarkerCase {
        VBChartPictureKind picture;
        int total, upCard;
        bool soft;
        int x, y;
    } table[] = {
        {VBChartPictureKind::HardHitStand, 15, 7, false, 5 * 14, 1 * 18},
        {VBChartPictureKind::HardHitStand, 12, 2, false, 0, 2 * 18},
        {VBChartPictureKind::HardHitStand, 9, 11, false, 9 * 14, 3 * 18},
        {VBChartPictureKind::SoftHitStand, 18, 3, true, 14, 18},
        {VBChartPictureKind::SoftDoubling, 17, 4, true, 2 * 14, 18},
        {VBChartPictureKind::SoftDoubling, 12, 5, true, 3 * 14, 3 * 18},
        {VBChartPictureKind::HardDoubling, 11, 10, false, 8 * 14, 18},
        {VBChartPictureKind::Pairs, 12, 6, false, 4 * 14, 5 * 18},  // sixes
        {VBChartPictureKind::Pairs, 12, 6, true, 4 * 14, 0},        // aces head the picture
        {VBChartPictureKind::Pairs, 4, 6, false, 4 * 14, 9 * 18},
    };
    for (const MarkerCase& c : table) {
        const VBPoint p = VBMarkerOffset(c.picture, c.total, c.upCard, c.soft);
        EXPECT_EQ(p.x, c.x) << c.total << "/" << c.upCard;
        EXPECT_EQ(p.y, c.y) << c.total << "/" << c.upCard;
    }
    // Hit a hard 15 against a 7: the hard chart, its row 1.
    DealAndAsk(0, "10S 9C 5D 7H");
    // Dealing may already have filled the panel; clearing here makes the count of two texts below
    // belong to this one update.
    host.texts.clear();
    Machine().UpdateTutorialText();
    const VBAdvice advice = Machine().GetAdvice();
    EXPECT_EQ(advice.action, kVBActionHit);
    EXPECT_EQ(advice.picture, VBChartPictureNumber(false, VBChartPictureKind::HardHitStand));
    EXPECT_EQ(advice.markerX, kVBChartCellsX + 5 * 14);
    EXPECT_EQ(advice.markerY, kVBChartCellsY + 18);
    EXPECT_EQ(advice.explanation.key, "SID_VBLACKJACK_ACTION15_DEALERSTRONG_HIT_FORMAT");
    EXPECT_TRUE(advice.explanation.takesNumber);
    // The number in the text is the up card plus a ten in the hole: 7 + 10 = 17.
    EXPECT_EQ(advice.explanation.argument, 17);
    ASSERT_FALSE(host.pictures.empty());
    EXPECT_EQ(host.pictures.back().picture, advice.picture);
    EXPECT_EQ(host.pictures.back().marker, kVBChartMarkerView);
    ASSERT_EQ(host.texts.size(), 2u);
    // A find from the end limited to position 0 is a prefix test: the texts must arrive for item
    // 0, then item 1.
    EXPECT_EQ(host.texts[0].rfind("0|", 0), 0u);
    EXPECT_EQ(host.texts[1].rfind("1|", 0), 0u);
}

TEST_F(VBAdviceTest, ExplanationsByTotalAndUpCard) {
    // The split flag separates hands with equal totals: 16 with it is a pair of eights and gets a
    // different text from a plain 16. Texts without a number carry the argument 0.
    const struct {
        int total, upCard;
        bool soft, split, dbl;
        const char* key;
        int argument;
    } table[] = {
        {16, 10, false, false, true, "SID_VBLACKJACK_ACTION16_DEALERVERYSTRONG_MORE", 20},
        {16, 5, false, false, true, "SID_VBLACKJACK_ACTION16_DEALERWEAK_DONTHIT_FORMAT", 15},
        {16, 5, false, true, true, "SID_VBLACKJACK_ACTION16_AVOIDHAND", 0},
        {12, 11, true, true, true, "SID_VBLACKJACK_ACTION12_SPLITACES", 0},
        {13, 2, false, false, false, "SID_VBLACKJACK_ACTION13_DEALERWEAK_TRUECOUNTLOW_FORMAT", 12},
        {13, 8, false, false, false, "SID_VBLACKJACK_DEALERSTRONG_FORMAT", 18},
        {18, 8, true, false, true, "SID_VBLACKJACK_ACTION18_SOFT_DONTDOUBLE_FORMAT", 18},
        {18, 9, false, true, true, "SID_VBLACKJACK_ACTION18_SPLIT9SFOR10S_ELSELOSS", 0},
        {21, 4, false, false, false, "SID_VBLACKJACK_ACTION21", 0},
        {5, 4, false, false, false, "SID_VBLACKJACK_NORISKOFBUSTING", 0},
    };
    for (const auto& c : table) {
        const VBExplanation e = VBActionExplanation(c.total, c.upCard, c.soft, c.split, c.dbl);
        EXPECT_EQ(e.key, c.key) << c.total << "/" << c.upCard;
        EXPECT_EQ(e.argument, c.argument) << c.key;
    }
    // A total of 3 lies below the smallest two-card hand, 2-2, and yields an empty key rather than
    // some default text.
    EXPECT_TRUE(VBActionExplanation(3, 4, false, false, false).key.empty());
    // Strength is not a matter of total alone: a soft 15 rates strong while the higher hard 16
    // rates very weak.
    EXPECT_STREQ(VBHandStrengthKey(16, false), "SID_VBLACKJACK_VERYWEAK");
    EXPECT_STREQ(VBHandStrengthKey(15, true), "SID_VBLACKJACK_STRONG");
    EXPECT_STREQ(VBDealerStrengthKey(11), "SID_VBLACKJACK_VERYSTRONG");
    EXPECT_STREQ(VBDealerStrengthKey(6), "SID_VBLACKJACK_VERYWEAK");
}

}  // namespace
