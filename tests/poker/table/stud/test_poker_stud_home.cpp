// The stud home games at the poker room through the harness: baseball's
// fours and threes, the new deal a queen of spades forces, pass the trash's
// passes, reveals and declarations, the suit splits' low half, home betting,
// and the rule sets no table serves.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "StudHandsTestSupport.h"
#include "casino_shell_harness_poker.h"
#include "poker/table/stud/PokerStudHomeChoices.h"
#include "poker/table/stud/PokerStudPlayScript.h"
#include "poker/table/stud/PokerStudScriptState.h"
#include "StudHomeRuleSets.h"

namespace {

using namespace studhomerules;

struct PassSeen {
    int from, to, face;
};

class StudHomeTest : public StudHandsFixture {
protected:
    ~StudHomeTest() override { TheStudHomeChoices() = PokerStudHomeChoices{}; }

    // Seats 3, 4 and 5 (the human) with the button on 3: cards go 4, 5, 3.
    void Home(int ruleSet, std::initializer_list<int> seats = {3, 4, 5}) {
        ASSERT_TRUE(OpenPokerUnderRuleSet(h, kPoker, ruleSet));
        OnlySeats(seats);
        Table().SetCasinoDealerSeat(2);
        TheStudHomeChoices().humanOnHints = true;
        TheStudHomeChoices().onRedeal = [this] { ++redeals; };
        TheStudHomeChoices().onPass = [this](int from, int to, int face) { passes.push_back({from, to, face}); };
        driver.Forward().onAct = [this](int seat, int action, long chips) {
            acts.push_back({Table().GetStudHandState().cardsInStudHand, seat, action, chips});
        };
    }
    void NewHand() {
        redeals = 0;
        passes.clear();
        acts.clear();
    }
    // The deal's order of seats and faces.
    std::vector<std::pair<int, int>> Dealt() const { return driver.DealtThisHand(); }

    struct Act {
        int cards, seat, action;
        long chips;
    };
    int redeals = 0;
    std::vector<PassSeen> passes;
    std::vector<Act> acts;
};

// Baseball: a four dealt face up gives the same seat another card at once,
// in its second row; a four in the hole is an ordinary card.
TEST_F(StudHomeTest, BaseballFourGivesTheSameSeatACardAtOnce) {
    const struct {
        std::vector<std::string> seat4;
        bool extra;
    } cases[] = {
        {{"2C", "5D", "4H", "9C", "6C", "7C", "8C"}, true},
        {{"4C", "5D", "7S", "9C", "6C", "2C", "8C"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seat4[2]);
        Home(kBaseball);
        NewHand();
        Everyone(kCheckOrCall);
        // No other three or four comes: the rest of the deck starts with the ace of spades.
        StackStud({c.seat4, {"TS", "TH", "KC", "KD", "JS", "6D", "7D"}, {"8S", "8H", "QC", "QD", "JD", "6H", "7H"}});
        ASSERT_TRUE(PlayHand());
        const auto dealt = Dealt();
        std::string order;
        for (auto [seat, face] : dealt) order += std::to_string(seat) + ":" + std::to_string(face) + " ";
        const auto four = std::find(dealt.begin(), dealt.end(), std::make_pair(4, Face(c.seat4[2])));
        ASSERT_NE(four, dealt.end()) << order;
        ASSERT_NE(four + 1, dealt.end());
        EXPECT_EQ((four + 1)->first == 4, c.extra);
        EXPECT_EQ(CardsDealtTo(4).size(), c.extra ? 8u : 7u) << order;
    }
}

// Baseball: a three dealt face up is matched (the pot's chips paid in),
// folded, or, beyond the bank, matched all in; an all-in seat's three is
// an ordinary card.
TEST_F(StudHomeTest, BaseballThreeIsMatchedFoldedOrAllIn) {
    enum Bank { kFull, kShort, kJustTheAnte };
    const struct {
        int answer;
        Bank bank;
        int status;      // seat 4's status at the end (FOLDED, or not)
        bool asked;      // the match was asked for
        bool allInMatch;  // the match took the whole bank
    } cases[] = {
        {1, kFull, PokerSeatView::ACTIVE, true, false},
        {0, kFull, PokerSeatView::FOLDED, true, false},
        {1, kShort, PokerSeatView::ALLIN, true, true},
        {1, kJustTheAnte, PokerSeatView::ALLIN, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " bank " << c.bank);
        Home(kBaseball);
        NewHand();
        Everyone(kCheckOrCall);
        // The hand's stakes come from the table's minimum as Deal is pressed.
        int minimum = 0;
        Table().GetTableLimits(&minimum, nullptr);
        Table().SetStakesFromMinimum(minimum);
        const long ante = static_cast<long>(Table().GetAnteChipAmount());
        ASSERT_GT(ante, 0);
        const int chip = Table().GetLowChipAmount();
        if (c.bank == kShort) Seat(4).SetBank(static_cast<int>(2 * ante * chip));
        if (c.bank == kJustTheAnte) Seat(4).SetBank(static_cast<int>(ante * chip));
        if (c.bank == kFull) Seat(4).SetBank(1000);
        int asked = 0;
        TheStudHomeChoices().matchPot = [&](int seat) {
            if (seat != 4) return -1;
            ++asked;
            return c.answer;
        };
        StackStud({{"2C", "5D", "3H", "9C"}, {"TS", "TH", "KC", "KD", "JS"}, {"8S", "8H", "QC", "QD", "JD"}});
        ASSERT_TRUE(PlayHand());
        EXPECT_EQ(asked > 0, c.asked);
        const int status = Seat(4).GetPlayerStatus();
        EXPECT_EQ(status == PokerSeatView::FOLDED, c.status == PokerSeatView::FOLDED);
        if (c.status == PokerSeatView::ALLIN) {
            EXPECT_EQ(status, PokerSeatView::ALLIN);
        }
        // The match: seat 4's call act on third street for the three antes, or its whole bank.
        const auto match = std::find_if(acts.begin(), acts.end(), [](const Act& a) {
            return a.seat == 4 && a.cards == 3 && a.action == kPokerActCall;
        });
        if (c.asked && c.answer == 1) {
            ASSERT_NE(match, acts.end());
            EXPECT_EQ(match->chips, c.allInMatch ? ante : 3 * ante);
        }
        if (c.answer == 0) {
            EXPECT_FALSE(ActsOf(kPokerActFold).empty());
        }
    }
}

// A face-up queen of spades in murder or the bitch abandons the deal: every
// seat antes again and the pot keeps the first antes. In the hole, as the
// seventh card or in a game without the rule it is an ordinary card.
TEST_F(StudHomeTest, QueenOfSpadesForcesANewDeal) {
    const struct {
        int ruleSet;
        int position;  // of the queen among seat 4's cards
        bool redeal;
    } cases[] = {
        {kMurder, 2, true}, {kTheBitch, 3, true}, {kMurder, 0, false},
        {kTheBitch, 6, false}, {kStudHome, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ruleSet << " at " << c.position);
        Home(c.ruleSet);
        NewHand();
        Everyone(kCheckOrCall);
        std::vector<std::string> seat4 = {"2C", "5D", "7H", "9C", "JC", "KC", "8D"};
        seat4[static_cast<size_t>(c.position)] = "QS";
        StackStud({seat4, {"TS", "TH", "KH", "KD", "JS", "2H", "3H"}, {"8S", "8H", "QC", "QD", "JD", "2D", "3D"}});
        ASSERT_TRUE(PlayHand());
        EXPECT_EQ(redeals > 0, c.redeal);
        // Three antes a deal, none handed back.
        EXPECT_EQ(ActsOf(kPokerActAnte).size(), static_cast<size_t>(3 * (redeals + 1)));
    }
}

// A deck used up before the last card is dealt starts the hand over: seven
// baseball players all matching, with every four face up on third street,
// need 53 cards.
TEST_F(StudHomeTest, AUsedUpDeckDealsTheHandAgain) {
    Home(kBaseball, {0, 1, 2, 3, 4, 5, 6});
    NewHand();
    Everyone(kCheckOrCall);
    TheStudHomeChoices().matchPot = [](int) { return 1; };
    for (int seat = 0; seat < 7; ++seat) Seat(seat).SetBank(1000);
    // The down cards, then the fours, each followed by its seat's extra card.
    std::vector<std::string> deck = {"AS", "AC", "AD", "AH", "KS", "KC", "KD", "KH", "QC", "QD", "QH", "JS", "JC", "JD",
                                     "4C", "2S", "4D", "2C", "4H", "2D", "4S", "2H"};
    StackDeck(deck);
    ASSERT_TRUE(PlayHand());
    EXPECT_GE(redeals, 1);
    // The antes of the abandoned deal stay in the pot: seven more for the new deal.
    EXPECT_EQ(ActsOf(kPokerActAnte).size(), static_cast<size_t>(7 * (redeals + 1)));
}

// Pass the trash: each seat passes three cards to the next seat still in
// (past a seat that folded); a computer's kept cards turn over in the order
// its discard gave them; no betting follows the fifth card.
TEST_F(StudHomeTest, PassTheTrashPassesRevealsAndStopsBetting) {
    for (bool fourFolds : {false, true}) {
        SCOPED_TRACE(fourFolds);
        Home(kPassTheTrash);
        NewHand();
        Everyone(kCheckOrCall);
        if (fourFolds) seatChoice[4] = [] { return kFold; };
        std::map<int, int> keptAtOrder;  // seat 3's order -> face
        TheStudHomeChoices().discardCards = [&](int seat, bool* discard, short* order) {
            if (seat != 3) return false;
            zebList* hand = Seat(3).GetHand();
            for (int i = 0; i < 7; ++i) {
                discard[i] = i < 2;
                order[i] = static_cast<short>(i < 2 ? -1 : 6 - i);
                auto* card = dynamic_cast<Card*>(hand->At(6 - i));
                if (i >= 2 && card) keptAtOrder[order[i]] = card->GetValue();
            }
            return true;
        };
        ASSERT_TRUE(PlayHand());
        const std::map<int, int> target = fourFolds ? std::map<int, int>{{3, 5}, {5, 3}}
                                                    : std::map<int, int>{{3, 4}, {4, 5}, {5, 3}};
        std::map<int, int> passed;
        for (const PassSeen& p : passes) {
            ASSERT_TRUE(target.count(p.from)) << p.from;
            EXPECT_EQ(p.to, target.at(p.from));
            ++passed[p.from];
        }
        for (auto [from, to] : target) EXPECT_EQ(passed[from], 3) << from;
        for (const Act& a : acts) EXPECT_NE(a.cards, 5) << "a bet after the fifth card";
        // Order 0 at list position 4 (turned first), order 4 at position 0.
        ASSERT_EQ(keptAtOrder.size(), 5u);
        zebList* hand = Seat(3).GetHand();
        ASSERT_EQ(hand->Size(), 5);
        for (int order = 0; order < 5; ++order)
            EXPECT_EQ(dynamic_cast<Card*>(hand->At(4 - order))->GetValue(), keptAtOrder[order]) << order;
    }
}

// Declarations: a seat declaring low competes only for the low half; the
// sole low declarer takes it whatever its cards.
TEST_F(StudHomeTest, PassTheTrashDeclarationsSplitThePot) {
    const struct {
        int human;  // 1 high, 2 low
        bool humanPaid;
    } cases[] = {{2, true}};
    for (const auto& c : cases) {
        Home(kPassTheTrash);
        NewHand();
        Everyone(kCheckOrCall);
        TheStudHomeChoices().declare = [&](int seat) { return seat == kHumanSeat ? c.human : 1; };
        ASSERT_TRUE(PlayHand());
        EXPECT_EQ(Won().count(kHumanSeat) > 0, c.humanPaid);
        EXPECT_EQ(StudScriptState().declPlayerDeclaration[kHumanSeat], c.human);
        EXPECT_EQ(StudScriptState().declPlayerDeclaration[3], 1);
    }
}

// Suit splits: the low half goes only to the split card's holder (the
// queen of spades in the bitch, the highest spade in the hole in high
// chicago); no one else has a low.
TEST_F(StudHomeTest, SuitSplitPaysTheLowHalfOnlyToTheSplitCard) {
    const struct {
        int ruleSet;
        std::vector<std::string> seat4, seat5, seat3;
        int highWinner, splitHolder;
    } cases[] = {
        // The bitch: seat 3 holds the queen of spades in the hole; seat 4 has the aces.
        {kTheBitch,
         {"AC", "AD", "AH", "9C", "JC", "KC", "8D"},
         {"2C", "7D", "4H", "9D", "JH", "6C", "3D"},
         {"QS", "5C", "8H", "TD", "2H", "6H", "4D"},
         4,
         3},
        // High chicago: seat 5's ace of spades in the hole beats seat 3's king of spades showing.
        {kHighChicago,
         {"AC", "AD", "AH", "9C", "JC", "KC", "8D"},
         {"AS", "7D", "4H", "9D", "JH", "6C", "3D"},
         {"2C", "5C", "KS", "TD", "2H", "6H", "4D"},
         4,
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ruleSet);
        Home(c.ruleSet);
        NewHand();
        Everyone(kCheckOrCall);
        StackStud({c.seat4, c.seat5, c.seat3});
        ASSERT_TRUE(PlayHand());
        const std::map<int, long> won = Won();
        EXPECT_TRUE(won.count(c.highWinner));
        EXPECT_TRUE(won.count(c.splitHolder));
        for (int seat : {3, 4, 5})
            if (seat != c.highWinner && seat != c.splitHolder) {
                EXPECT_FALSE(won.count(seat)) << seat;
            }
    }
}

// Home betting: the best hand showing opens the first round (no bring-in);
// a computer's bet is an amount of its own between the round's limits.
TEST_F(StudHomeTest, HomeBettingOpensWithTheBestHandShowing) {
    for (int ruleSet : {kStudHome, kFiveCardStud}) {
        SCOPED_TRACE(ruleSet);
        Home(ruleSet);
        NewHand();
        Everyone(kCheckOrCall);
        seatChoice[3] = [] { return kRaise; };
        // Seat 3's up card is the best: it opens.
        if (ruleSet == kStudHome)
            StackStud({{"2C", "5D", "7H", "9C", "JC"}, {"TS", "TH", "8C", "KD", "JS"}, {"8S", "8H", "AC", "QD", "JD"}});
        else
            StackStud({{"2C", "7H", "9C", "JC"}, {"TS", "8C", "KD", "JS"}, {"8S", "AC", "QD", "JD"}});
        ASSERT_TRUE(PlayHand());
        EXPECT_TRUE(ActsOf(kPokerActBringIn).empty());
        const auto first = std::find_if(acts.begin(), acts.end(), [](const Act& a) { return a.action != kPokerActAnte; });
        ASSERT_NE(first, acts.end());
        EXPECT_EQ(first->seat, 3);
        const long minimum = static_cast<long>(Table().GetLimitMinimumChipAmount());
        const long maximum = static_cast<long>(Table().GetLimitSecondMaximumChipAmount());
        int bets = 0;
        for (const Act& a : acts)
            if (a.seat == 3 && a.action == kPokerActBet) {
                ++bets;
                EXPECT_GE(a.chips, minimum);
                EXPECT_LE(a.chips, maximum);
            }
        EXPECT_GT(bets, 0);
    }
}

// The human's hint lines of the home games: baseball and murder take their
// lines in turn on third street; later streets have none; five-card stud's
// first round says who opens.
TEST(StudHomeHints, EachGameHasItsLines) {
    const struct {
        int ruleSet, cards, showings;
        std::vector<std::pair<std::string, std::string>> lines;  // one per showing
    } cases[] = {
        {kBaseball, 3, 4,
         {{"SID_POKER_3AND9WILD", ""}, {"SID_POKER_3REQUIRESMATCHOFPOT", ""}, {"SID_POKER_4RECEIVESANOTHERCARD", ""},
          {"SID_POKER_3AND9WILD", ""}}},
        {kBaseball, 4, 1, {{"", ""}}},
        {kMurder, 3, 3,
         {{"SID_POKER_HIGHSPADESPLITSPOT", "SID_POKER_QOFSPADESFORCESREDEAL"},
          {"SID_POKER_HIGHSPADESPLITSPOT", "SID_POKER_QOFSPADESINTHEHOLEISWILD"},
          {"SID_POKER_QOFSPADESFORCESREDEAL", "SID_POKER_QOFSPADESINTHEHOLEISWILD"}}},
        {kTheBitch, 3, 1, {{"SID_POKER_QOFSPADESFORCESREDEAL", "SID_POKER_QOFSPADESINTHEHOLESPLITSPOT"}}},
        {kHighChicago, 3, 1, {{"SID_POKER_HIGHSPADEINTHEHOLESPLITSPOT", "SID_POKER_HIGHHANDSHOWINGOPENS"}}},
        {kFiveCardStud, 2, 1, {{"SID_POKER_HIGHHANDSHOWINGOPENS", ""}}},
        {kFiveCardStud, 3, 1, {{"", ""}}},
        {kStudHome, 3, 1, {{"SID_POKER_HIGHHANDSHOWINGOPENS", ""}}},
        {11, 3, 1, {{"SID_POKER_HIGHHANDSHOWINGOPENS", "SID_POKER_BESTLOWHAND"}}},
        {kStudHome, 4, 1, {{"", ""}}},
        {kPassTheTrash, 7, 1, {{"", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ruleSet << " with " << c.cards);
        PokerGameRuleSet rules;
        rules.SetGameRules(c.ruleSet);
        int baseball = 0, murder = 0;
        for (int showing = 0; showing < c.showings; ++showing) {
            const PokerStudHintKeys keys = PokerStudPlayScript::HomeHintKeys(rules, c.cards, baseball, murder);
            EXPECT_EQ(keys.line1, c.lines[static_cast<size_t>(showing)].first) << showing;
            EXPECT_EQ(keys.line2, c.lines[static_cast<size_t>(showing)].second) << showing;
        }
    }
}

// The rule sets no table serves are refused with a log line.
TEST_F(StudHomeTest, UnservedRuleSetsAreRefused) {
    for (int ruleSet : {-2, 7, 8, 9, 12, 13, 14, 20, 21, 23}) {
        SCOPED_TRACE(ruleSet);
        const size_t logged = h.debugLog.size();
        EXPECT_FALSE(OpenPokerUnderRuleSet(h, kPoker, ruleSet));
        ASSERT_GT(h.debugLog.size(), logged);
        EXPECT_NE(h.debugLog.back().find("not served"), std::string::npos);
    }
    for (int ruleSet : {10, 11, 15, 16, 17, 18, 19, 22}) EXPECT_TRUE(PokerStudPlayScript::ServesRuleSet(ruleSet));
}

}  // namespace
