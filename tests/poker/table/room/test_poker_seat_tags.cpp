// A seat's tags: the amount line at every size, the two lines of every
// play tag code, a low hand by its cards, where each tag of a left-hand
// seat, a right-hand seat and the widow goes, and at a table in the casino
// shell what each show and hide leaves on screen and what the human's
// ribbons tell the table.

#include <cstdint>
#include <limits>
#include <set>
#include <vector>
#include <string>

#include "PokerTableTestSupport.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "poker/players/PokerSeatTags.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

namespace {

// The rows sit on both sides of each new comma: 999 has none, 1000 gets its first, 1000000 its
// second. The two limits show that nothing is lost at full width. The lowest int64_t has a
// magnitude one greater than the highest can hold, so its digits can't be had by simply negating
// it in the same type.
TEST(PokerSeatTagWords, TheAmountGroupsThousandsWithCommasAtAnySize) {
    struct Case {
        int64_t dollars;
        const char* text;
    };
    const Case cases[] = {
        {0, "$0"},
        {25, "$25"},
        {999, "$999"},
        {1000, "$1,000"},
        {1500, "$1,500"},
        {999999, "$999,999"},
        {1000000, "$1,000,000"},
        {2000000, "$2,000,000"},
        {1000000000, "$1,000,000,000"},
        {int64_t{12345678901}, "$12,345,678,901"},
        {std::numeric_limits<int64_t>::max(), "$9,223,372,036,854,775,807"},
        {-5, "-$5"},
        {-1234, "-$1,234"},
        {std::numeric_limits<int64_t>::min(), "-$9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPlayTagAmount(c.dollars), c.text) << c.dollars;
}

// Each code's first line and what its second line is: a key, the amount
// (nullptr, true) or nothing.
struct CodeCase {
    // The code as passed to ShowPlayTag. Codes 101 to 105 name a draw of one to five cards, and
    // 1007 to 1022 name a game.
    int code;
    const char* first;
    // When this is null and amount is false, the second line is blank. At the table it is still
    // shown, with empty text.
    const char* second;
    bool amount;
};
// Two tests walk this table: one checks the keys alone, the other shows each row on a real seat
// and compares the texts. A code added here is therefore tried in both, and needs its strings in
// the tables. 1000 and 1023 lie outside the run of game names, so they pin its ends from outside.
const CodeCase kCodeCases[] = {
    {kPlayTagOpen, "SID_POKER_OPEN", nullptr, true},
    {kPlayTagRaise, "SID_POKER_RAISE", nullptr, true},
    {kPlayTagCall, "SID_POKER_CALL", nullptr, false},
    {kPlayTagFold, "SID_POKER_FOLD", nullptr, false},
    {kPlayTagCheck, "SID_POKER_CHECK", nullptr, false},
    {kPlayTagBlindOpen, "SID_POKER_BLINDOPEN", nullptr, true},
    {kPlayTagBlindRaise, "SID_POKER_BLINDRAISE", nullptr, true},
    {kPlayTagAllIn, "SID_POKER_ALLIN", nullptr, false},
    {kPlayTagMatchPot, "SID_POKER_MATCHPOT", nullptr, false},
    {kPlayTagBringIn, "SID_POKER_BRINGIN", nullptr, true},
    {kPlayTagThinking, "SID_POKER_THINKING_ELLIPSIS", nullptr, false},
    {kPlayTagStandPat, "SID_POKER_STANDPAT", nullptr, false},
    {101, "SID_POKER_DRAW1", nullptr, false},
    {102, "SID_POKER_DRAW2", nullptr, false},
    {103, "SID_POKER_DRAW3", nullptr, false},
    {104, "SID_POKER_DRAW4", nullptr, false},
    {105, "SID_POKER_DRAW5", nullptr, false},
    {kPlayTagImIn, "SID_POKER_IAMIN", nullptr, false},
    {kPlayTagSitOut, "SID_POKER_SITOUT", nullptr, false},
    {1007, "SID_POKER_TEXAS", "SID_POKER_HOLDEM", false},
    {1008, "SID_POKER_OMAHA", "SID_POKER_HOLDEM", false},
    {1009, "SID_POKER_OMAHA", "SID_POKER_HILO", false},
    {1010, "SID_POKER_7CARDSTUD", nullptr, false},
    {1011, "SID_POKER_7CARDSTUD", "SID_POKER_HILO", false},
    {1012, "SID_POKER_5CARDDRAW", nullptr, false},
    {1013, "SID_POKER_5CARDDRAW", "SID_POKER_LOWBALL", false},
    {1014, "SID_POKER_5CARDDRAW", "SID_POKER_JACKS_ELLIPSIS", false},
    {1015, "SID_POKER_5CARDSTUD", nullptr, false},
    {1016, "SID_POKER_BASEBALL", nullptr, false},
    {1017, "SID_POKER_HIGH", "SID_POKER_CHICAGO", false},
    {1018, "SID_POKER_MURDER", nullptr, false},
    {1019, "SID_POKER_THEBITCH", nullptr, false},
    {1020, "SID_POKER_CINCINNATI", nullptr, false},
    {1021, "SID_POKER_CRISSCROSS", nullptr, false},
    {1022, "SID_POKER_PASSTHE", "SID_POKER_TRASH", false},
    // No row of their own: they read as an open with the amount.
    {8, "SID_POKER_OPEN", nullptr, true},
    {0, "SID_POKER_OPEN", nullptr, true},
    {1000, "SID_POKER_OPEN", nullptr, true},
    {1023, "SID_POKER_OPEN", nullptr, true},
    {-1, "SID_POKER_OPEN", nullptr, true},
};

TEST(PokerSeatTagWords, EachCodeHasItsTwoLines) {
    for (const CodeCase& c : kCodeCases) {
        const PlayTagKeys keys = PlayTagKeysOf(c.code);
        EXPECT_STREQ(keys.first, c.first) << c.code;
        // EXPECT_STREQ takes two nulls as equal and a null against a string as different, so rows
        // without a second key need no case of their own.
        EXPECT_STREQ(keys.second, c.second) << c.code;
        EXPECT_EQ(keys.showsAmount, c.amount) << c.code;
        // Sitting in, sitting out and the sixteen game names take the hand tags down. The rows for
        // 1000 and 1023 fall just outside that range and must leave them up.
        const bool clears = c.code == kPlayTagImIn || c.code == kPlayTagSitOut || (c.code >= 1007 && c.code <= 1022);
        EXPECT_EQ(PlayTagHidesHandTags(c.code), clears) << c.code;
    }
}

// Every category, the royal flush's whole byte too, has a name of its own;
// a byte that is no category has none.
std::vector<PokerHandValueCategory> AllCategories() {
    // Put in by hand, because the loop below moves in steps of 0x10 and doesn't land on this byte.
    // If it did, the test for distinct keys would meet the same key twice.
    std::vector<PokerHandValueCategory> all{PokerHandValue::RoyalFlush};
    // Counted in an int, so the step past the last category ends the loop instead of wrapping
    // round in a byte.
    for (int c = PokerHandValue::NoPair.ucCategory; c <= PokerHandValue::FiveOfAKind.ucCategory; c += 0x10)
        all.push_back(PokerHandValueCategory{static_cast<uint8_t>(c)});
    return all;
}

TEST(PokerSeatTagWords, EveryHandCategoryHasAKeyOfItsOwn) {
    // A few known keys are spelled out, since the loop further down only proves that keys exist
    // and differ, not that each belongs to its category. The last two bytes must give null.
    const struct {
        PokerHandValueCategory category;
        const char* key;
    } spots[] = {
        {PokerHandValue::NoPair, "SID_POKER_HIGHCARD"},
        {PokerHandValue::ThreeOfAKind, "SID_POKER_3OFAKIND"},
        {PokerHandValue::StraightFlush, "SID_POKER_STRAIGHTFLUSH"},
        {PokerHandValue::RoyalFlush, "SID_POKER_ROYALFLUSH"},
        {PokerHandValue::FiveOfAKind, "SID_POKER_5OFAKIND"},
        {PokerHandValueCategory{0}, nullptr},
        {PokerHandValueCategory{0x25}, nullptr},
    };
    // The cast to int makes a failure print the category as a number; a uint8_t would be streamed
    // as a character.
    for (const auto& s : spots) EXPECT_STREQ(HandTagKey(s.category), s.key) << int{s.category.ucCategory};
    std::set<std::string> keys;
    for (PokerHandValueCategory c : AllCategories()) {
        // This has to stop the test, as the next line builds a std::string from the key, which a
        // null pointer doesn't allow.
        ASSERT_NE(HandTagKey(c), nullptr) << int{c.ucCategory};
        EXPECT_TRUE(keys.insert(HandTagKey(c)).second) << HandTagKey(c) << " twice";
    }
    // The royal flush and the fifteen values of the loop. A category added at either end changes
    // this count even when its key is distinct.
    EXPECT_EQ(keys.size(), 16u);
}

// Builds a hand value from plain numbers. The strength is the rank that names the hand: the pair,
// the higher of two pair, the three of a full house, the top of a straight. k1 then holds the
// lower pair or the full house's pair where there is one. 11 to 14 are jack to ace, 1 is the ace
// counted low, and 0 is an empty place.
PokerHandValue Hand(PokerHandValueCategory category, int strength, int k1, int k2, int k3, int k4) {
    PokerHandValue v;
    v.SetTo(category, PokerCardValue{static_cast<uint8_t>(strength)}, PokerCardValue{static_cast<uint8_t>(k1)},
            PokerCardValue{static_cast<uint8_t>(k2)}, PokerCardValue{static_cast<uint8_t>(k3)},
            PokerCardValue{static_cast<uint8_t>(k4)});
    return v;
}

TEST(PokerSeatTagWords, ALowHandReadsByItsCardsHighestFirst) {
    struct Case {
        PokerHandValue value;
        const char* text;
    };
    // The strength is read first and the four others follow in the order given, so 8, 6, 4, 3, 1
    // gives 8-6-4-3-A. An ace is 1 here, a ten takes two characters, and a 0 is written as x, not
    // skipped.
    const Case cases[] = {
        {Hand(PokerHandValue::NoPair, 8, 6, 4, 3, 1), "8-6-4-3-A"},
        {Hand(PokerHandValue::NoPair, 5, 4, 3, 2, 1), "5-4-3-2-A"},
        {Hand(PokerHandValue::NoPair, 13, 12, 11, 10, 9), "K-Q-J-10-9"},
        {Hand(PokerHandValue::NoPair, 10, 7, 5, 3, 2), "10-7-5-3-2"},
        // Four cards of a low: the empty fifth.
        {Hand(PokerHandValue::NoPair, 7, 5, 3, 2, 0), "7-5-3-2-x"},
    };
    for (const Case& c : cases) EXPECT_EQ(LowHandTagText(c.value), c.text) << c.text;
}

// Seats 2 to 5 on the right of the table; the others, the widow too, on the left.
TEST(PokerSeatTagPlaces, EachSideHangsItsTagsTowardTheTablesMiddle) {
    struct Case {
        int seat;
        // The box and the words are placed from the anchor, the rosette and ribbons from the
        // plaque. The widow's row gives the same point for both.
        SeatTagPoint anchor, plaque;
        SeatTagPlaces want;
    };
    const int left = zebText::kJustLeft | zebText::kJustCentreDown;
    const int right = zebText::kJustRight | zebText::kJustCentreDown;
    // Seat 3's box is at 530 - 111 = 419 across and 170 + 90 = 260 down; seat 7's is at 14 + 100 =
    // 114 with the same drop. Each second row of words lies 18 below the first. From the plaque,
    // seat 3's winner tag is at 511 and 244 - 5 = 239, seat 7's at -5 + 100 = 95; the high and low
    // ribbons lie 9 and 28 below the plaque's top on both sides.
    const Case cases[] = {
        {3, {530, 170}, {511, 244},
         {{419, 260}, {422, 262}, {422, 280}, {422, 262}, {422, 280}, {511, 239}, {515, 253}, {515, 272}, right,
          true}},
        {7, {14, 170}, {-5, 244},
         {{114, 260}, {119, 262}, {119, 280}, {117, 262}, {117, 280}, {95, 239}, {93, 253}, {93, 272}, left,
          false}},
        {-1, {119, 213}, {119, 213},
         {{219, 303}, {224, 305}, {224, 323}, {222, 305}, {222, 323}, {219, 208}, {217, 222}, {217, 241}, left,
          false}},
    };
    for (const Case& c : cases) {
        const SeatTagPlaces p = SeatTagPlacesFor(c.seat, c.anchor, c.plaque);
        SCOPED_TRACE(c.seat);
        EXPECT_EQ(p.box, c.want.box);
        EXPECT_EQ(p.handText, c.want.handText);
        EXPECT_EQ(p.lowHandText, c.want.lowHandText);
        EXPECT_EQ(p.playText, c.want.playText);
        EXPECT_EQ(p.amountText, c.want.amountText);
        EXPECT_EQ(p.winner, c.want.winner);
        EXPECT_EQ(p.highWinner, c.want.highWinner);
        EXPECT_EQ(p.lowWinner, c.want.lowWinner);
        EXPECT_EQ(p.handTextJustification, c.want.handTextJustification);
        EXPECT_EQ(p.rightHand, c.want.rightHand);
    }
    // Runs from the widow at -1 through seat 7, so both edges of the right-hand group, 1 to 2 and
    // 5 to 6, are crossed.
    for (int seat = -1; seat < 8; ++seat) EXPECT_EQ(IsRightHandTagSeat(seat), seat >= 2 && seat <= 5) << seat;
}

// ---- At a table ------------------------------------------------------------------------------------

class PokerSeatTagsAtTable : public PokerTableFixture {
protected:
    // The seats are filled before the table opens. The tests below take a player from a seat by
    // its number and mostly use it without a null check, so they rely on this.
    PokerGame& Table() {
        SeatEveryone();
        return OpenTable();
    }
    // A missing feature counts as not shown. EXPECT_TRUE(Shown(...)) therefore also proves that
    // the tag exists, while EXPECT_FALSE doesn't.
    static bool Shown(zebFeature* f) { return f && !f->IsHidden(); }
    // The marker keeps a missing text apart from one that is there but empty, which is what a
    // blank second line reads as.
    static std::string Text(zebText* t) { return t ? t->GetText() : "(none)"; }
};

TEST_F(PokerSeatTagsAtTable, EveryTagIsMadeHiddenWhereItsSeatPutsIt) {
    PokerGame& t = Table();
    for (int seat = 0; seat < t.GetNumberOfPlayersAtTable(); ++seat) {
        SCOPED_TRACE(seat);
        PokerPlayer* p = t.GetPokerPlayer(seat);
        ASSERT_NE(p, nullptr);
        Character* figure = p->GetCharacter();
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->GetPlaque(), nullptr);
        // The wanted places come from the same function whose numbers the test above pins, so this
        // test is about whether each feature was put where the function says, using the seat's
        // live anchor and plaque.
        const SeatTagPlaces want = SeatTagPlacesFor(seat, {p->GetAnchorX(), p->GetAnchorY()},
                                                    {figure->GetPlaque()->GetX(), figure->GetPlaque()->GetY()});
        PokerSeatTags& tags = p->GetTags();
        struct Placed {
            zebFeature* feature;
            SeatTagPoint at;
            int priority;
        };
        // Each text is one priority above its box, so it is drawn over it. The hand box and the
        // play box share one place; at 400 against 180 the hand tags cover the play tags, and the
        // rosette and ribbons at 500 lie over both.
        const Placed placed[] = {
            {tags.HandBox(), want.box, 400},         {tags.HandText(), want.handText, 401},
            {tags.LowHandText(), want.lowHandText, 401}, {tags.Winner(), want.winner, 500},
            {tags.HighWinner(), want.highWinner, 500}, {tags.LowWinner(), want.lowWinner, 500},
            {tags.PlayBox(), want.box, 180},         {tags.PlayText(), want.playText, 181},
            {tags.AmountText(), want.amountText, 181},
        };
        for (const Placed& f : placed) {
            ASSERT_NE(f.feature, nullptr);
            EXPECT_TRUE(f.feature->IsHidden());
            EXPECT_EQ(f.feature->GetX(), f.at.x);
            EXPECT_EQ(f.feature->GetY(), f.at.y);
            EXPECT_EQ(f.feature->GetPri(), f.priority);
        }
        const int box = IsRightHandTagSeat(seat) ? 100006 : 100005;
        EXPECT_EQ(tags.HandBox()->GetView(), box);
        EXPECT_EQ(tags.PlayBox()->GetView(), box);
        EXPECT_EQ(tags.Winner()->GetView(), kWinnerTagView);
        EXPECT_EQ(tags.HighWinner()->GetView(), 100008);
        EXPECT_EQ(tags.LowWinner()->GetView(), 100009);
        EXPECT_EQ(tags.HandText()->GetFontNumber(), 56);
        // The hand's words are justified by the side of the table, while the play words are
        // centred on either side.
        EXPECT_EQ(tags.HandText()->GetJust(), want.handTextJustification);
        EXPECT_EQ(tags.PlayText()->GetJust(), zebText::kJustCentreAcross | zebText::kJustCentreDown);
        // Made again, the tags are the same ones.
        zebView* handBox = tags.HandBox();
        // Both setups run a second time on tags that already exist. They must keep them, because a
        // pointer taken earlier, like handBox, has to stay good.
        p->SetupEndOfHandTags();
        p->SetupPlayTags();
        EXPECT_EQ(tags.HandBox(), handBox);
    }
}

TEST_F(PokerSeatTagsAtTable, APlayTagShowsItsBoxAndTwoLines) {
    PokerGame& t = Table();
    PokerPlayer* p = t.GetPokerPlayer(3);
    PokerSeatTags& tags = p->GetTags();
    for (const CodeCase& c : kCodeCases) {
        SCOPED_TRACE(c.code);
        // The same tag is rewritten for each code with no hide between, and 1500 is passed even
        // where no amount belongs. After a raise has written "$1,500", the call that follows must
        // blank that line again.
        p->ShowPlayTag(c.code, 1500);
        EXPECT_TRUE(Shown(tags.PlayBox()));
        EXPECT_TRUE(Shown(tags.PlayText()));
        EXPECT_TRUE(Shown(tags.AmountText()));
        // Every line has a text of its own in the tables.
        EXPECT_STRNE(GSS(c.first), c.first);
        EXPECT_EQ(Text(tags.PlayText()), GSS(c.first));
        // The amount comes first, then the second key, then blank. Code 1007 gets the text of
        // SID_POKER_HOLDEM here, a raise "$1,500", a fold nothing.
        const std::string second = c.amount ? "$1,500" : c.second ? GSS(c.second) : "";
        if (c.second) {
            EXPECT_STRNE(GSS(c.second), c.second);
        }
        EXPECT_EQ(Text(tags.AmountText()), second);
        EXPECT_EQ(tags.PlayText()->GetFontNumber(), 56);
    }
    // Codes 8 and 1000 have no row of their own and still show their dollars. An amount of zero is
    // written as "$0", not left blank.
    const struct {
        int code;
        int64_t dollars;
        const char* amount;
    } amounts[] = {{2, 1500, "$1,500"}, {1, 2000000, "$2,000,000"}, {6, 999, "$999"}, {8, 25, "$25"},
                   {1000, 0, "$0"}, {7, 1000000000, "$1,000,000,000"}};
    for (const auto& a : amounts) {
        p->ShowPlayTag(a.code, a.dollars);
        EXPECT_EQ(Text(tags.AmountText()), a.amount) << a.code;
    }
}

TEST_F(PokerSeatTagsAtTable, HidingThePlayTagsLeavesTheirBox) {
    PokerGame& t = Table();
    PokerPlayer* p = t.GetPokerPlayer(6);
    PokerSeatTags& tags = p->GetTags();
    // A raise fills both lines, so both have something to lose when the tags are hidden.
    p->ShowPlayTag(kPlayTagRaise, 40);
    p->HidePlayTags();
    EXPECT_TRUE(Shown(tags.PlayBox()));
    EXPECT_FALSE(Shown(tags.PlayText()));
    EXPECT_FALSE(Shown(tags.AmountText()));
}

// A new hand starts with no word, rosette or ribbon left from the last one.
TEST_F(PokerSeatTagsAtTable, ClearingTheTableHidesEveryTagButThePlayBox) {
    PokerGame& t = Table();
    PokerPlayer* p = t.GetPokerPlayer(2);
    PokerSeatTags& tags = p->GetTags();
    // Every tag is put up before the clearing, so a hidden one afterwards was hidden by
    // ClearTheTable and not simply never shown.
    p->ShowHandTag(PokerHandValue::TwoPair);
    PokerHandValue low;
    low.SetTo(PokerHandValue::NoPair, PokerHandValue::EightValue, PokerHandValue::SixValue,
              PokerHandValue::FourValue, PokerHandValue::ThreeValue, PokerHandValue::AceLowValue);
    p->ShowLowHandTag(low);
    p->ShowWinnerTag();
    p->ShowHighWinnerTag();
    p->ShowLowWinnerTag(0);
    // The code matters: a raise leaves the hand tags up, whereas sitting in, sitting out or a
    // game's name would hide them here and leave the clearing nothing to prove.
    p->ShowPlayTag(kPlayTagRaise, 40);
    t.ClearTheTable(true);
    // The casts give the list a single element type, since it mixes views and texts.
    for (zebFeature* f : {static_cast<zebFeature*>(tags.HandBox()), static_cast<zebFeature*>(tags.HandText()),
                          static_cast<zebFeature*>(tags.LowHandText()), static_cast<zebFeature*>(tags.Winner()),
                          static_cast<zebFeature*>(tags.HighWinner()), static_cast<zebFeature*>(tags.LowWinner()),
                          static_cast<zebFeature*>(tags.PlayText()), static_cast<zebFeature*>(tags.AmountText())})
        EXPECT_FALSE(Shown(f));
    EXPECT_TRUE(Shown(tags.PlayBox()));
}

TEST_F(PokerSeatTagsAtTable, EveryHandNameHasAText) {
    PokerGame& t = Table();
    PokerPlayer* p = t.GetPokerPlayer(2);
    for (PokerHandValueCategory c : AllCategories()) {
        // Given only a category, ShowHandTag has no ranks to name, so the text is the category's
        // own even for a pair. Given a whole hand value it names the ranks, as the last test
        // shows.
        p->ShowHandTag(c);
        EXPECT_STRNE(GSS(HandTagKey(c)), HandTagKey(c));
        EXPECT_EQ(Text(p->GetTags().HandText()), GSS(HandTagKey(c)));
    }
}

TEST_F(PokerSeatTagsAtTable, HandTagsShowAndHideWithTheirBox) {
    PokerGame& t = Table();
    PokerPlayer* p = t.GetPokerPlayer(1);
    PokerSeatTags& tags = p->GetTags();
    p->ShowHandTag(PokerHandValue::FullHouse);
    EXPECT_EQ(Text(tags.HandText()), GSS("SID_POKER_FULLHOUSE"));
    EXPECT_TRUE(Shown(tags.HandBox()));
    EXPECT_TRUE(Shown(tags.HandText()));
    EXPECT_FALSE(Shown(tags.LowHandText()));

    // The low goes into its own row beneath the hand's words, which stay up in the same box.
    p->ShowLowHandTag(Hand(PokerHandValue::NoPair, 8, 6, 4, 3, 1));
    EXPECT_EQ(Text(tags.LowHandText()), "8-6-4-3-A");
    EXPECT_TRUE(Shown(tags.LowHandText()));
    // At lowball the low is the hand itself, so its cards replace the full house in the hand's row
    // and don't go to the low row.
    p->ShowLowballHandTag(Hand(PokerHandValue::NoPair, 7, 5, 4, 3, 2));
    EXPECT_EQ(Text(tags.HandText()), "7-5-4-3-2");
    // A paired low is named by its rank as a high hand is.
    p->ShowLowballHandTag(Hand(PokerHandValue::OnePair, 4, 9, 3, 2, 0));
    EXPECT_EQ(Text(tags.HandText()), "Pair of Fours");

    // Hiding the low takes only its row. Hiding the hand takes the box as well, so the two are
    // undone in this order to see each effect apart.
    p->HideLowHandTag();
    EXPECT_FALSE(Shown(tags.LowHandText()));
    EXPECT_TRUE(Shown(tags.HandText()));
    p->HideHandTag();
    EXPECT_FALSE(Shown(tags.HandText()));
    EXPECT_FALSE(Shown(tags.HandBox()));
}

TEST_F(PokerSeatTagsAtTable, SittingInOrOutAndAGamesNameClearTheHandTags) {
    const struct {
        int code;
        bool clears;
    } cases[] = {{kPlayTagImIn, true}, {kPlayTagSitOut, true}, {1013, true}, {kPlayTagFold, false},
                 {kPlayTagRaise, false}, {1000, false}};
    PokerGame& t = Table();
    PokerPlayer* p = t.GetPokerPlayer(4);
    PokerSeatTags& tags = p->GetTags();
    for (const auto& c : cases) {
        // Both rows are put up again on every pass, because the case before may have cleared them.
        p->ShowHandTag(PokerHandValue::Flush);
        p->ShowLowHandTag(Hand(PokerHandValue::NoPair, 8, 6, 4, 3, 1));
        p->ShowPlayTag(c.code, 10);
        EXPECT_EQ(Shown(tags.HandBox()), !c.clears) << c.code;
        EXPECT_EQ(Shown(tags.HandText()), !c.clears) << c.code;
        EXPECT_EQ(Shown(tags.LowHandText()), !c.clears) << c.code;
    }
}

TEST_F(PokerSeatTagsAtTable, RibbonsShowAndOnlyTheHumansTellTheTableWhatHeWon) {
    struct Case {
        int seat;
        bool human;
    };
    const Case cases[] = {{PokerGame::kHumanSeat, true}, {0, false}, {3, false}, {6, false}};
    PokerGame& t = Table();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        PokerPlayer* p = t.GetPokerPlayer(c.seat);
        ASSERT_EQ(p->IsHuman(), c.human);
        PokerSeatTags& tags = p->GetTags();
        using Show = void (PokerPlayer::*)();
        // Show and hide are held as member pointers so that one loop serves both. The low ribbon
        // is tried separately below, since its show takes an argument and doesn't fit the type.
        const struct {
            Show show, hide;
            zebView* ribbon;
            int flag;
        } ribbons[] = {
            {&PokerPlayer::ShowWinnerTag, &PokerPlayer::HideWinnerTag, tags.Winner(), PokerTableView::kHumanWonHand},
            {&PokerPlayer::ShowHighWinnerTag, &PokerPlayer::HideHighWinnerTag, tags.HighWinner(),
             PokerTableView::kHumanWonHigh},
        };
        for (const auto& r : ribbons) {
            // Cleared for each ribbon, so a flag left by the one before can't be taken for this
            // one's.
            t.ClearHumanHandResults();
            (p->*r.show)();
            EXPECT_TRUE(Shown(r.ribbon));
            // All three flags are read each time: for the human only the ribbon's own may be set,
            // for the other seats none.
            for (int which = 0; which < 3; ++which)
                EXPECT_EQ(t.GetHumanHandResult(which), c.human && which == r.flag) << which;
            (p->*r.hide)();
            EXPECT_FALSE(Shown(r.ribbon));
        }
        t.ClearHumanHandResults();
        p->ShowLowWinnerTag(2);
        EXPECT_TRUE(Shown(tags.LowWinner()));
        EXPECT_EQ(tags.LowWinner()->GetView(), 100009);
        for (int which = 0; which < 3; ++which)
            EXPECT_EQ(t.GetHumanHandResult(which), c.human && which == PokerTableView::kHumanWonLow) << which;
        p->HideLowWinnerTag();
        EXPECT_FALSE(Shown(tags.LowWinner()));
    }
    // A new betting round forgets them.
    t.GetHumanPlayer()->ShowWinnerTag();
    t.thePot.Initialize(2);
    t.thePot.StartBettingRound(0, 3);
    // The flag was set by the winner tag shown just before; once the pot has been set up and its
    // round started it must be gone.
    EXPECT_FALSE(t.GetHumanHandResult(PokerTableView::kHumanWonHand));
}

TEST_F(PokerSeatTagsAtTable, ALowOfAnOddKindIsLoggedAndStillShown) {
    PokerGame& t = Table();
    PokerPlayer* p = t.GetPokerPlayer(2);
    // -1 and 5 lie just outside the accepted kinds; 4, tried at the end, is the highest that
    // passes without an assert.
    for (short type : {short{-1}, short{5}}) {
        ClearLog();
        // Hidden first, so that finding the ribbon shown proves this very call showed it and not
        // the pass before.
        p->HideLowWinnerTag();
        p->ShowLowWinnerTag(type);
        EXPECT_EQ(Asserts(), 1) << type;
        EXPECT_TRUE(Shown(p->GetTags().LowWinner())) << type;
    }
    ClearLog();
    p->ShowLowWinnerTag(4);
    EXPECT_EQ(Asserts(), 0);
}

TEST_F(PokerSeatTagsAtTable, TagsTheRoomChangeDeletedReadAsNoneAndAreMadeAgain) {
    PokerGame& t = Table();
    PokerPlayer* p = t.GetPokerPlayer(0);
    // Deletes the text behind the tags' back. The getter must then return null and not the old
    // address, which is what lets ShowPlayTag pass over it.
    delete p->GetTags().PlayText();
    EXPECT_EQ(p->GetTags().PlayText(), nullptr);
    p->ShowPlayTag(kPlayTagCall, 0);  // nothing to write into, no crash
    EXPECT_TRUE(Shown(p->GetTags().PlayBox()));
    // Setting up again makes the missing text anew; tags that are still there are kept, as the
    // placing test shows.
    p->SetupPlayTags();
    ASSERT_NE(p->GetTags().PlayText(), nullptr);
    p->ShowPlayTag(kPlayTagCall, 0);
    EXPECT_EQ(Text(p->GetTags().PlayText()), GSS("SID_POKER_CALL"));
}

// Pairs, two pair, trips, full houses and four of a kind are named by their
// ranks, a flush and a straight by their top card, the ace high or low; the
// rest by the category. On the seat's tag two pair, a full house, a flush
// and a straight take both rows, or one row in short when the other holds
// the low hand, and every name fits its row.
TEST_F(PokerSeatTagsAtTable, HandsNameTheirRanksOnTheSeatsTag) {
    PokerPlayer* p = Table().GetPokerPlayer(3);
    struct Case {
        PokerHandValue value;
        const char* words;
        const char* rows;    // null: the words
        const char* oneRow;  // null: the words
    };
    // An ace may come as 14 or 1 and reads the same. A straight flush topped by 14 is a royal
    // flush, by 13 a plain one. In the short form a ten is written 10, so two pair still fits as
    // A-10, while a full house of tens over sevens falls back to its category.
    const Case cases[] = {
        {Hand(PokerHandValue::OnePair, 11, 14, 9, 2, 0), "Pair of Jacks", nullptr, nullptr},
        {Hand(PokerHandValue::OnePair, 2, 13, 9, 4, 0), "Pair of Twos", nullptr, nullptr},
        {Hand(PokerHandValue::OnePair, 6, 13, 9, 4, 0), "Pair of Sixes", nullptr, nullptr},
        {Hand(PokerHandValue::OnePair, 10, 13, 9, 4, 0), "Pair of Tens", nullptr, nullptr},
        {Hand(PokerHandValue::OnePair, 14, 13, 9, 4, 0), "Pair of Aces", nullptr, nullptr},
        {Hand(PokerHandValue::OnePair, 1, 13, 9, 4, 0), "Pair of Aces", nullptr, nullptr},
        {Hand(PokerHandValue::TwoPair, 13, 5, 9, 0, 0), "Two Pair, Kings and Fives", "Two Pair\nKings, Fives",
         "Two Pair, K-5"},
        {Hand(PokerHandValue::TwoPair, 12, 7, 9, 0, 0), "Two Pair, Queens and Sevens", "Two Pair\nQueens, Sevens",
         "Two Pair, Q-7"},
        {Hand(PokerHandValue::TwoPair, 14, 10, 2, 0, 0), "Two Pair, Aces and Tens", "Two Pair\nAces, Tens",
         "Two Pair, A-10"},
        {Hand(PokerHandValue::ThreeOfAKind, 7, 13, 9, 0, 0), "Three Sevens", nullptr, nullptr},
        {Hand(PokerHandValue::ThreeOfAKind, 1, 13, 9, 0, 0), "Three Aces", nullptr, nullptr},
        {Hand(PokerHandValue::FullHouse, 13, 5, 0, 0, 0), "Full House, Kings over Fives", "Full House\nKings, Fives",
         "Full House, K-5"},
        {Hand(PokerHandValue::FullHouse, 3, 14, 0, 0, 0), "Full House, Threes over Aces", "Full House\nThrees, Aces",
         "Full House, 3-A"},
        // Too wide for one row with a ten: the category alone.
        {Hand(PokerHandValue::FullHouse, 10, 7, 0, 0, 0), "Full House, Tens over Sevens", "Full House\nTens, Sevens",
         "Full House"},
        {Hand(PokerHandValue::FourOfAKind, 12, 9, 0, 0, 0), "Four Queens", nullptr, nullptr},
        {Hand(PokerHandValue::FourOfAKind, 1, 9, 0, 0, 0), "Four Aces", nullptr, nullptr},
        {Hand(PokerHandValue::Flush, 14, 11, 8, 4, 2), "Flush, Ace high", "Flush\nAce high", "Flush, A high"},
        {Hand(PokerHandValue::Flush, 10, 8, 6, 4, 2), "Flush, Ten high", "Flush\nTen high", "Flush, 10 high"},
        {Hand(PokerHandValue::Straight, 9, 0, 0, 0, 0), "Straight to the Nine", "Straight\nto the Nine",
         "Straight to 9"},
        {Hand(PokerHandValue::Straight, 5, 0, 0, 0, 0), "Straight to the Five", "Straight\nto the Five",
         "Straight to 5"},
        {Hand(PokerHandValue::Straight, 14, 0, 0, 0, 0), "Straight to the Ace", "Straight\nto the Ace",
         "Straight to A"},
        {Hand(PokerHandValue::NoPair, 14, 13, 9, 4, 2), "High Card", nullptr, nullptr},
        {Hand(PokerHandValue::StraightFlush, 14, 0, 0, 0, 0), "Royal Flush", nullptr, nullptr},
        {Hand(PokerHandValue::StraightFlush, 13, 0, 0, 0, 0), "Straight Flush", nullptr, nullptr},
    };
    const PokerHandValue low = Hand(PokerHandValue::NoPair, 8, 6, 4, 3, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(HandTagText(c.value), c.words);
        const std::string rows = c.rows ? c.rows : c.words, oneRow = c.oneRow ? c.oneRow : c.words;
        // The low left by the case before still holds the second row. Without this the hand would
        // be written in its short form and the two-row text would never be seen.
        p->HideLowHandTag();
        p->ShowHandTag(c.value);
        zebText* tag = p->GetTags().HandText();
        EXPECT_EQ(Text(tag), rows);
        // The count also checks the width: two lines and no more means neither row was broken to
        // fit.
        EXPECT_EQ(tag->CountLines(), c.rows ? 2 : 1);
        EXPECT_LE(tag->CountLines() * kTagTextHeight, tag->GetLayoutHeight());
        // The hand isn't shown again here. Showing the low must itself rewrite the hand's words to
        // one row, and cut their layout to a single row's height.
        p->ShowLowHandTag(low);
        EXPECT_EQ(Text(tag), oneRow);
        EXPECT_EQ(tag->CountLines(), 1);
        EXPECT_EQ(tag->GetLayoutHeight(), kTagTextHeight);
    }
    // The widest two pair, full house, flush and straight of all fit the tag's rows.
    auto fits = [&](const PokerHandValue& value, const std::string& what) {
        p->HideLowHandTag();
        p->ShowHandTag(value);
        EXPECT_EQ(p->GetTags().HandText()->CountLines(), 2) << what;
        p->ShowLowHandTag(low);
        EXPECT_EQ(p->GetTags().HandText()->CountLines(), 1) << what;
    };
    for (int high = 2; high <= 14; ++high) {
        const std::string rank = std::to_string(high);
        for (int other = 2; other <= 14; ++other) {
            // Two pair names the higher pair first, so only lower partners are tried, 78 in all. A
            // full house reads differently each way round, so its 13 * 12 = 156 ordered pairs are
            // all tried.
            if (other < high) fits(Hand(PokerHandValue::TwoPair, high, other, 9, 0, 0), "two pair " + rank);
            if (other != high) fits(Hand(PokerHandValue::FullHouse, high, other, 0, 0, 0), "full house " + rank);
        }
        // Seven is the lowest top card of a flush, 7-5-4-3-2, since 6-5-4-3-2 would be a straight
        // flush. A straight starts at five, with the ace low.
        if (high >= 7) fits(Hand(PokerHandValue::Flush, high, 5, 4, 3, 2), "flush " + rank);
        if (high >= 5) fits(Hand(PokerHandValue::Straight, high, 0, 0, 0, 0), "straight " + rank);
    }
}

}  // namespace
