// The editing rules of a keno ticket in the ticket window.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>

#include "games/keno/rules/KenoPayTable.h"
#include "games/keno/rules/KenoTicketEditor.h"

using namespace keno;

namespace {

// Checks the rules by which a keno ticket changes as numbers, type, special play and bet are
// edited. The editor works directly on the ticket handed to it, so the tests read the results from
// info, which is declared before the editor and outlives it. Random numbers come from a generator
// with a fixed seed, and a counter notes each redraw. The last editing test makes random edits and
// looks for a submittable ticket without a price, and the closing test counts the games that a set
// of tickets still needs.
class KenoEditorTest : public ::testing::Test {
protected:
    KenoEditorTest()
        : editor([this](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); }, [this] { ++redraws; }) {
        editor.SetKenoTicket(&info);
    }
    // A click on a number already picked takes it off, so the numbers must not be on the ticket
    // yet.
    void Pick(std::initializer_list<int> numbers) {
        for (int n : numbers) editor.ClickedOnNumber(n);
    }
    void PickFirst(int count) {
        for (int n = 1; n <= count; ++n) editor.ClickedOnNumber(n);
    }

    std::mt19937 gen{17};
    int redraws = 0;
    KenoTicketInfo info;  // an unused slot until the editor takes it
    KenoTicket editor;
};

}  // namespace

TEST_F(KenoEditorTest, AnUnusedSlotBecomesABlankTicket) {
    EXPECT_EQ(info.type, KENO_OWN_NUMBERS);
    EXPECT_EQ(info.bet, 1);
    EXPECT_EQ(info.games, 1);
    // An unused slot carries a marker in its net, which has to become 0 for a real ticket.
    EXPECT_EQ(info.net, 0);
    EXPECT_EQ(editor.GetNumOfNumbersPicked(), 0);
    EXPECT_EQ(redraws, 1);
}

TEST_F(KenoEditorTest, TheBetFollowsTheCountOfPicks) {
    PickFirst(10);
    // Ten picks cannot be played at $1, so the bet goes up to 2; with nine it falls back to 1.
    EXPECT_EQ(info.bet, 2);
    editor.ClickedOnNumber(4);  // removed: the later picks move up
    EXPECT_EQ(info.bet, 1);
    EXPECT_EQ(editor.GetNumOfNumbersPicked(), 9);
    // The result is the place among the picks. Number 5 stood at index 4 and moves to 3 once the 4
    // is gone; -1 means not picked.
    EXPECT_EQ(editor.IsSelectedNumber(5), 3);
    EXPECT_EQ(editor.IsSelectedNumber(4), -1);

    struct Case {
        int before, after;
    };
    // Twenty numbers have prices for $5 and $10 only, so the twentieth pick moves lower bets up to
    // 5 and a bet of 20 down to 10.
    for (const Case c : {Case{1, 5}, Case{2, 5}, Case{5, 5}, Case{10, 10}, Case{20, 10}}) {
        SCOPED_TRACE(c.before);
        editor.Clear();
        PickFirst(19);
        // Written past the editor, so that the twentieth pick meets exactly this bet.
        info.bet = static_cast<uint8_t>(c.before);
        editor.ClickedOnNumber(40);
        EXPECT_EQ(info.bet, c.after);
        const int drawn = redraws;
        editor.ClickedOnNumber(41);  // a 21st number
        EXPECT_EQ(editor.GetNumOfNumbersPicked(), 20);
        // A refused pick changes nothing and so must not redraw either.
        EXPECT_EQ(redraws, drawn);
    }
}

TEST_F(KenoEditorTest, SpecialTicketsLiveOnFourToSixPicks) {
    editor.SetSpecial(true);  // no picks: refused
    EXPECT_EQ(info.special, 0);
    Pick({3, 13, 23, 33});
    editor.SetBetAmount(5);
    editor.SetSpecial(true);
    EXPECT_EQ(info.special, 1);
    // Special play has its own prices, and the $5 bet becomes 14.
    EXPECT_EQ(info.bet, 14);
    // Three picks are too few for a special ticket. It becomes a plain one again, and the bet
    // returns from 14 to 5.
    editor.ClickedOnNumber(33);
    EXPECT_EQ(info.special, 0);
    EXPECT_EQ(info.bet, 5);
    Pick({33, 43, 53});
    editor.SetSpecial(true);
    EXPECT_EQ(info.bet, 14);
    editor.ClickedOnNumber(63);       // seventh pick
    EXPECT_EQ(info.special, 0);
    EXPECT_EQ(info.bet, 5);
}

TEST_F(KenoEditorTest, RandomTicketsDrawExactlyTheirCountAndPatternsTakeNoNumbers) {
    for (int type : {KENO_QUICK_5, KENO_QUICK_10, KENO_QUICK_20, KENO_QUICK_5}) {
        SCOPED_TRACE(type);
        const KenoTicketInfo before = info;
        editor.SetBetType(type);
        const int want = type == KENO_QUICK_5 ? 5 : type == KENO_QUICK_10 ? 10 : 20;
        EXPECT_EQ(info.type, type);
        std::set<int> picks;
        // The set drops repeats, so an equal size shows that the numbers drawn are distinct.
        for (int i = 0; i < info.NumPicks(); ++i) picks.insert(info.picks[i]);
        EXPECT_EQ(info.NumPicks(), want);
        EXPECT_EQ(static_cast<int>(picks.size()), want);
        EXPECT_EQ(editor.GetNumOfNumbersPicked(), want);
        if (type == before.type) { EXPECT_NE(std::memcmp(before.picks, info.picks, 20), 0); }
    }
    EXPECT_EQ(info.bet, 5);  // 20 picks at $1 or $2
    editor.SetBetType(KENO_OWN_NUMBERS);
    // Coming from a random ticket, the drawn numbers do not carry over as the player's own picks.
    EXPECT_EQ(info.NumPicks(), 0);
    Pick({7, 8});
    editor.SetBetType(KENO_OWN_NUMBERS);  // the same type keeps the picks
    EXPECT_EQ(info.NumPicks(), 2);

    for (int type : {KENO_EDGE, KENO_TOP_BOTTOM, KENO_LEFT_RIGHT}) {
        editor.SetBetType(type);
        EXPECT_EQ(info.bet, 5);
        editor.ClickedOnNumber(12);
        EXPECT_EQ(info.NumPicks(), 0);
        EXPECT_TRUE(KenoTicketIsSubmittable(info));
    }
}

TEST_F(KenoEditorTest, ASubmittedTicketIgnoresEveryEdit) {
    Pick({1, 2, 3});
    // A first game other than 0 marks the ticket as submitted and locks it.
    info.firstGame = 12;
    const KenoTicketInfo before = info;
    editor.ClickedOnNumber(4);
    editor.ClickedOnNumber(1);
    editor.SetBetType(KENO_QUICK_10);
    editor.SetSpecial(true);
    EXPECT_EQ(std::memcmp(&before, &info, sizeof info), 0);
    EXPECT_FALSE(editor.IsEditableTicket());
}

TEST_F(KenoEditorTest, RandomWalksNeverLeaveASubmittableTicketAtAnUnpricedBet) {
    std::mt19937 walk(99);
    // The fixed seed repeats the same 20000 steps in each run, and the step number is printed on a
    // failure so that it can be found again.
    for (int step = 0; step < 20000; ++step) {
        switch (walk() % 6) {
            case 0:
            case 1: editor.ClickedOnNumber(static_cast<int>(walk() % 80) + 1); break;
            case 2: editor.SetBetType(static_cast<int>(walk() % 7)); break;
            case 3: editor.SetSpecial(walk() % 2 == 0); break;
            case 4: {
                // The window's bet list: 1, 5, 10, 20 as the ticket stands.
                static const int kBets[] = {1, 5, 10, 20};
                int bet = kBets[walk() % 4];
                const int picks = info.NumPicks();
                // Pattern tickets take no bet in this step; the break leaves the switch and the
                // checks below still run.
                if (info.type >= KENO_EDGE) break;
                if (picks == 20 && bet != 5 && bet != 10) break;
                if (bet == 1 && picks >= 10) bet = 2;
                // A special ticket needs the bet turned into its own price first, as a plain
                // amount has no special pay.
                editor.SetBetAmount(info.special ? KenoTicket::SpecialBet(bet) : bet);
                break;
            }
            default: editor.Clear(); break;
        }
        const int picks = info.NumPicks();
        const bool pattern = info.type >= KENO_EDGE;
        if (!KenoTicketIsSubmittable(info)) {
            // Only a count no table has may be unsubmittable.
            ASSERT_TRUE(!pattern && (picks == 0 || (picks > 15 && picks < 20))) << step;
            continue;
        }
        // Catching all picks is the best result, so a pay of 0 there would mean that the bet has
        // no table. Patterns have no picks and are tried with ten numbers caught.
        ASSERT_GT(KenoPayout(info.type, pattern ? 0 : picks, pattern ? 10 : picks, info.special != 0, info.bet), 0)
            << step;
    }
}

TEST(KenoTicketRules, GamesToResolveCountRunsAcrossTheWrap) {
    KenoTicketInfo t[4];
    // One pick is enough to make these real tickets and not unused slots.
    for (KenoTicketInfo& x : t) x.type = KENO_OWN_NUMBERS, x.picks[0] = 1;
    t[0].firstGame = 10, t[0].games = 5;  // 10-14
    t[1].firstGame = 995, t[1].games = 10;  // 995-1000, 1-4
    t[2].firstGame = 12, t[2].games = 50, t[2].done = 1;
    t[3].firstGame = 0, t[3].games = 100;
    struct Case {
        int current, games;
    };
    // The answer is the longest remainder among the runs covering the current game. At 996 five
    // games are left up to 1000 and four after the wrap, which makes 9. At 15 the done ticket
    // would still have 47 games and the unsubmitted one 100, yet the answer is 0, so neither
    // counts.
    for (const Case c : {Case{10, 5}, Case{14, 1}, Case{15, 0}, Case{996, 9}, Case{1, 4}, Case{4, 1}, Case{5, 0}}) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(KenoGamesToResolveAllTickets(t, 4, c.current), c.games);
    }
}
