// The action executors at a real table: a chosen action becomes a bank
// change, a pot action, a play tag and a talk code, the same way for the
// three families except where a family says otherwise.

#include <algorithm>
#include <string>

#include "PokerTableTestSupport.h"
#include "engine/text/zebText.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/core/PokerTableFactory.h"

namespace {

// Runs calls, bets, raises, blinds and antes through the hold'em, draw and stud executors and
// checks what they leave behind. A typical test walks a table of rows: Arrange puts the seats, the
// pot and the bank in place, SetRound picks the betting round, Run acts through a fresh executor,
// and Bank, ActorChipsInPot and Talk read the effects back. The rows of a test share one table, so
// each row must set again whatever an earlier one may have changed. Arrange sets no bet floor, so
// tests that depend on one set it themselves before acting.
constexpr int kFamilies[] = {kPokerHoldemFamily, kPokerDrawFamily, kPokerStudFamily};
// Anything that is neither hold'em nor draw counts as stud, here and in the other helpers that
// choose by family, so a fourth family would pass for stud until each of them is extended.
const char* FamilyName(int family) {
    return family == kPokerHoldemFamily ? "hold'em" : family == kPokerDrawFamily ? "draw" : "stud";
}

// The values index the arrays in TalkCode, so the order here and the order there must change
// together.
enum Kind { kCall, kBet, kRaise, kAllIn, kBlind };
// The talk code each family leaves for each kind of action.
int TalkCode(int family, Kind kind) {
    // Columns follow Kind: call, bet, raise, all in, blind. Draw differs from the other two in its
    // last choices: a raise leaves 6 and an all-in 7, where hold'em and stud leave 5 and 6.
    static const int holdem[] = {3, 4, 5, 6, 0};
    static const int draw[] = {3, 4, 6, 7, 0};
    // The -1 only fills the blind's column: the blind test below runs hold'em and draw, so no stud
    // row looks it up.
    static const int stud[] = {3, 4, 5, 6, -1};
    const int* codes = family == kPokerHoldemFamily ? holdem : family == kPokerDrawFamily ? draw : stud;
    return codes[kind];
}

// A betting panel that hands back the amount text it is given.
class AmountPanel : public PokerActionPanel {
public:
    void Init() override {}
    void Posn(int, int) override {}
    void Hide() override {}
    bool ClickAction(int) override { return false; }
    int GetSuggestedAction() const override { return 1; }
    void ShowHintMarker(int) override {}
    // Returns the text untouched, so that odd input such as "abc" or "$-50" reaches the code under
    // test exactly as a row spells it.
    std::string GetBetAmountText() const override { return text; }
    std::string text;
};

// What a test asks for, as opposed to Kind, which is how the action turned out: kDoCall with a
// bank of 10 and 10 to call ends as kAllIn.
enum Action { kDoCall, kDoBet, kDoRaise, kDoBlind, kDoAnte };

struct Outcome {
    int result = 0;
    PokerShownPlayTag tag;
};

}  // namespace

class PokerActionExecutorTest : public PokerTableFixture {
protected:
    static constexpr int kComputerSeat = 2;
    static constexpr int kOtherSeat = 0;
    static constexpr int kThirdSeat = 3;

    // These sizes explain the numbers in the rows: a fixed bet or raise is 10 in the early rounds
    // and 20 in the later ones, a blind is 5 and an ante 4.
    PokerActionExecutorTest() {
        SeatEveryone();
        t = &OpenTable();
        t->SetLowChipAmount(1);
        t->SetCasinoFirstChipAmount(10);
        t->SetCasinoSecondChipAmount(20);
        t->SetCasinoBlindChipAmount(5);
        t->SetAnteChipAmount(4);
        t->SetActionPanel(&panel);
    }
    // The table holds a plain pointer to panel, which is destroyed before the base fixture is, so
    // the pointer has to be cleared while panel still exists.
    ~PokerActionExecutorTest() override {
        if (t) t->SetActionPanel(nullptr);
    }

    // `actor` to act with `bank` chips and `needed` chips to call, in a
    // three-seat betting round: another seat has bet the call.
    void Arrange(int actor, long bank, long needed) {
        // The seat that bets must differ from the actor, so when seat 0 itself acts, seat 2 takes
        // the other part.
        const int other = actor == kOtherSeat ? kComputerSeat : kOtherSeat;
        t->GetPokerPlayer(other)->SetPlayerPotIndex(0);
        // The actor has pot index 1 whichever seat it is; ActorChipsInPot and the tests' direct
        // pot queries rely on that.
        t->GetPokerPlayer(actor)->SetPlayerPotIndex(1);
        t->GetPokerPlayer(kThirdSeat)->SetPlayerPotIndex(2);
        t->thePot.Initialize(3);
        // With something to call, the round opens at index 0, whose bet on the next line passes
        // the turn to the actor at index 1. With nothing to call, the actor opens the round.
        t->thePot.StartBettingRound(needed > 0 ? 0 : 1, 3);
        if (needed > 0) t->thePot.Bet(needed);
        t->SetCurrentPlayer(actor);
        t->GetPokerPlayer(actor)->SetBank(static_cast<int>(bank));
        // An earlier row may have left this seat all in, so its status is put back before each
        // action.
        t->GetPokerPlayer(actor)->SetPlayerStatus(PokerSeatView::ACTIVE);
        actorSeat = actor;
    }
    // Stud hands start their later rounds at five cards, hold'em at the turn.
    void SetRound(int family, bool firstRound, bool later) {
        // All three hand states are set whatever the family, and later wins over firstRound for
        // hold'em and stud. Draw looks at firstRound alone: it has no middle stage, so "not first,
        // not later" already counts as after the draw.
        t->GetHoldemHandState().cardsInWidow = later ? 4 : firstRound ? 0 : 3;
        t->GetDrawHandState().bDoneDrawYet = !firstRound;
        t->GetStudHandState().cardsInStudHand = later ? 5 : firstRound ? 3 : 4;
        (void)family;
    }

    template <class Executor>
    Outcome RunWith(Action action, bool dryRun, long amount) {
        // A new executor for each action means LastPlayTag can only report this action's tag, or
        // the untouched one after a dry run.
        Executor e(*t);
        Outcome o;
        switch (action) {
            case kDoCall: o.result = e.DoBestCall(dryRun); break;
            case kDoBet: o.result = e.DoBestBet(dryRun, amount); break;
            case kDoRaise: o.result = e.DoBestRaise(dryRun, amount); break;
            case kDoBlind:
                // The check happens at compile time, so the template also builds for an executor
                // that has no blind bet; for such a one the action does nothing and the result
                // stays 0. The ante below works the same way.
                if constexpr (requires { e.DoBestBlindBet(amount); }) o.result = e.DoBestBlindBet(amount);
                break;
            case kDoAnte:
                if constexpr (requires { e.DoBestAnte(); }) o.result = e.DoBestAnte();
                break;
        }
        o.tag = e.LastPlayTag();
        return o;
    }
    Outcome Run(int family, Action action, bool dryRun = false, long amount = 0) {
        switch (family) {
            case kPokerHoldemFamily: return RunWith<PokerHoldemExecutor>(action, dryRun, amount);
            case kPokerDrawFamily: return RunWith<PokerDrawExecutor>(action, dryRun, amount);
            default: return RunWith<PokerStudExecutor>(action, dryRun, amount);
        }
    }
    int Talk(int family) {
        return family == kPokerHoldemFamily ? t->GetHoldemHandState().nNextTalk
               : family == kPokerDrawFamily ? t->GetDrawHandState().nNextTalk
                                            : t->GetStudHandState().nNextTalk;
    }
    long BankChips(int family) {
        // This is the executor's working figure in the hand state, not the seat's bank, which Bank
        // reads. FigureBestAmount leaves the chips that would remain after the call in it.
        return family == kPokerHoldemFamily ? t->GetHoldemHandState().lBankChips
               : family == kPokerDrawFamily ? t->GetDrawHandState().lBankChips
                                            : t->GetStudHandState().lBankChips;
    }
    int Bank() { return t->GetPokerPlayer(actorSeat)->GetBank(); }
    int64_t ActorChipsInPot() { return t->thePot.GetChipsPutIn(1); }

    PokerGame* t = nullptr;
    AmountPanel panel;
    // Written by Arrange, so Bank follows the acting seat when a test switches between the human
    // and a computer player.
    int actorSeat = kComputerSeat;
};

// Every family: what each action does to the bank, the pot, the seat's
// status, its play tag and the talk code, at the edges of the bank.
TEST_F(PokerActionExecutorTest, EachActionPaysWhatItShouldAndGoesAllInAtTheEdges) {
    struct Row {
        const char* what;
        Action action;
        long bank, needed, amount, floor;
        // What the seat put in, its status, the tag and the talk kind.
        long paid;
        bool allIn;
        int tag;
        int64_t tagDollars;
        Kind talk;
        long floorAfter;
    };
    // An ordinary raise tags only the raise, while an all-in tags everything paid: 30 chips with
    // 10 to call pay 20 and show 10, but 20 chips pay 20 and show 20. The last column separates a
    // call from a raise that ends as one: with 10 chips and 10 to call both pay 10, yet the call
    // leaves the floor at 0 and the raise leaves it at 10.
    const Row rows[] = {
        {"call", kDoCall, 30, 10, 0, 0, 10, false, 3, 10, kCall, 0},
        {"bank = needed: call all in", kDoCall, 10, 10, 0, 0, 10, true, 9, 10, kAllIn, 0},
        {"bank short of the call: all in with the bank", kDoCall, 6, 10, 0, 0, 6, true, 9, 6, kAllIn, 0},
        {"bank = bet: all in", kDoBet, 10, 0, 0, 0, 10, true, 9, 10, kAllIn, 10},
        {"bank one more than the bet: a bet", kDoBet, 11, 0, 0, 0, 10, false, 2, 10, kBet, 10},
        {"a larger requested bet", kDoBet, 100, 0, 30, 0, 30, false, 2, 30, kBet, 30},
        {"a bet lifted to the round's floor", kDoBet, 100, 0, 0, 25, 25, false, 2, 25, kBet, 25},
        {"raise", kDoRaise, 30, 10, 0, 0, 20, false, 2, 10, kRaise, 10},
        {"amount + needed = bank: all-in raise", kDoRaise, 20, 10, 0, 0, 20, true, 9, 20, kAllIn, 10},
        {"a raise short of the call is a call", kDoRaise, 10, 10, 0, 0, 10, true, 9, 10, kAllIn, 10},
        {"a raise lifted to the floor", kDoRaise, 100, 10, 0, 15, 25, false, 2, 15, kRaise, 15},
        {"a larger raise raises the floor", kDoRaise, 100, 10, 40, 15, 50, false, 2, 40, kRaise, 40},
    };
    for (int family : kFamilies) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(FamilyName(family)) + ": " + r.what);
            Arrange(kComputerSeat, r.bank, r.needed);
            // The first round fixes the bet size at 10 and is why a plain bet is expected to show
            // tag 2 here, not 1.
            SetRound(family, true, false);
            t->SetRoundBetFloor(r.floor);
            const int before = Bank();
            // Clears what the setup may have logged, so Asserts counts this action alone.
            ClearLog();
            const Outcome o = Run(family, r.action, false, r.amount);
            EXPECT_EQ(Asserts(), 0);
            // A real action may answer as low as -3, which still keeps it apart from the -99 of a
            // dry run.
            EXPECT_GE(o.result, -3);
            EXPECT_EQ(before - Bank(), r.paid);
            // Every dollar that left the bank is in the pot, and no more.
            EXPECT_EQ(ActorChipsInPot(), r.paid);
            EXPECT_EQ(t->GetPokerPlayer(kComputerSeat)->GetPlayerStatus(),
                      r.allIn ? PokerSeatView::ALLIN : PokerSeatView::ACTIVE);
            EXPECT_EQ(o.tag.code, r.tag);
            EXPECT_EQ(o.tag.dollars, r.tagDollars);
            EXPECT_EQ(Talk(family), TalkCode(family, r.talk));
            EXPECT_EQ(t->GetRoundBetFloor(), r.floorAfter);
        }
    }
}

TEST_F(PokerActionExecutorTest, ADryRunOnlyWorksOutTheTalk) {
    struct Row {
        const char* what;
        Action action;
        long bank, needed;
        Kind talk;
    };
    // The talk must already foresee an all-in: a raise with 20 chips and 10 to call needs 10 + 10,
    // the whole bank, so it talks as all in though nothing is paid.
    const Row rows[] = {
        {"call", kDoCall, 30, 10, kCall},       {"call all in", kDoCall, 10, 10, kAllIn},
        {"bet", kDoBet, 30, 0, kBet},           {"bet all in", kDoBet, 10, 0, kAllIn},
        {"raise", kDoRaise, 50, 10, kRaise},    {"raise all in", kDoRaise, 20, 10, kAllIn},
        {"raise short of the call", kDoRaise, 8, 10, kAllIn},
    };
    for (int family : kFamilies) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(FamilyName(family)) + ": " + r.what);
            Arrange(kComputerSeat, r.bank, r.needed);
            SetRound(family, true, false);
            // Below the fixed size of 10, so the floor lifts no bet here, and a dry run that
            // stored its own amount would show up as 10 instead of 5.
            t->SetRoundBetFloor(5);
            // Read after Arrange, because the other seat's bet is already in the pot by then.
            const int64_t potBefore = t->thePot.GetTotalChipsInPot();
            const Outcome o = Run(family, r.action, true, 0);
            EXPECT_EQ(o.result, -99);
            EXPECT_EQ(Talk(family), TalkCode(family, r.talk));
            EXPECT_EQ(BankChips(family), r.bank);
            EXPECT_EQ(Bank(), r.bank);
            EXPECT_EQ(t->thePot.GetTotalChipsInPot(), potBefore);
            EXPECT_EQ(t->GetRoundBetFloor(), 5);
            EXPECT_EQ(o.tag.code, 0);
            EXPECT_EQ(t->GetPokerPlayer(kComputerSeat)->GetPlayerStatus(), PokerSeatView::ACTIVE);
        }
    }
}

TEST_F(PokerActionExecutorTest, ABetShowsTheRaiseTagWhileTheForcedBetsHaveOpenedThePot) {
    struct Row {
        int family;
        bool firstRound, later;
        int tag;
        int64_t dollars;
    };
    // No blind or ante is paid in these rows, so the tag has to follow from the round. The dollars
    // check the size as well: 20 in each family's later round, otherwise 10.
    const Row rows[] = {
        {kPokerHoldemFamily, true, false, 2, 10},  // before the flop
        {kPokerHoldemFamily, false, false, 1, 10}, // on the flop
        {kPokerHoldemFamily, false, true, 1, 20},  // turn and river
        {kPokerDrawFamily, true, false, 2, 10},    // before the draw
        {kPokerDrawFamily, false, false, 1, 20},   // after it (the later round)
        {kPokerStudFamily, true, false, 2, 10},    // three cards
        {kPokerStudFamily, false, false, 1, 10},   // four cards
        {kPokerStudFamily, false, true, 1, 20},    // five or more
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(FamilyName(r.family)) + (r.firstRound ? " first round" : " later"));
        Arrange(kComputerSeat, 500, 0);
        SetRound(r.family, r.firstRound, r.later);
        // Each row starts without a floor: one of 20 carried over from the turn row would lift the
        // next row's bet of 10.
        t->SetRoundBetFloor(0);
        PokerPlayer* seat = t->GetPokerPlayer(kComputerSeat);
        // The seat's tags are set up before the action, because their text is read back below.
        seat->SetupPlayTags();
        const Outcome o = Run(r.family, kDoBet);
        EXPECT_EQ(o.tag.code, r.tag);
        EXPECT_EQ(o.tag.dollars, r.dollars);
        EXPECT_EQ(500 - Bank(), r.dollars);
        // The seat's own tag says it.
        const PlayTagLines lines = PlayTagLinesOf(r.tag, r.dollars);
        ASSERT_NE(seat->GetTags().PlayText(), nullptr);
        EXPECT_STREQ(seat->GetTags().PlayText()->GetText(), lines.first.c_str());
        ASSERT_NE(seat->GetTags().AmountText(), nullptr);
        EXPECT_STREQ(seat->GetTags().AmountText()->GetText(), lines.second.c_str());
    }
}

TEST_F(PokerActionExecutorTest, EachFamilyHasItsOwnLaterRoundTest) {
    PokerTableView& view = *t;
    struct Row {
        int widowCards;
        bool drawDone;
        int studCards;
        bool holdem, draw, stud;
    };
    // The rows mix the three states so that a test reading another family's state gives itself
    // away: four widow cards with the draw not done and three stud cards is later for hold'em
    // only. Three widow cards and four stud cards are the last values that are not yet later.
    const Row rows[] = {
        {0, false, 3, false, false, false}, {3, false, 4, false, false, false}, {4, false, 3, true, false, false},
        {0, true, 3, false, true, false},   {0, false, 5, false, false, true},  {5, true, 7, true, true, true},
    };
    for (const Row& r : rows) {
        t->GetHoldemHandState().cardsInWidow = r.widowCards;
        t->GetDrawHandState().bDoneDrawYet = r.drawDone;
        t->GetStudHandState().cardsInStudHand = r.studCards;
        SCOPED_TRACE(testing::Message() << r.widowCards << " widow cards, draw " << r.drawDone << ", "
                                        << r.studCards << " stud cards");
        EXPECT_EQ(LaterHoldemRound(view), r.holdem);
        EXPECT_EQ(LaterDrawRound(view), r.draw);
        EXPECT_EQ(LaterStudRound(view), r.stud);
        // The no-limit panel's step reads the family's own test, not hold'em's.
        EXPECT_EQ(LaterBettingRound(view, kPokerHoldemFamily), r.holdem);
        EXPECT_EQ(LaterBettingRound(view, kPokerDrawFamily), r.draw);
        EXPECT_EQ(LaterBettingRound(view, kPokerStudFamily), r.stud);
        EXPECT_EQ(PokerHoldemExecutor(*t).LaterRound(), r.holdem);
        EXPECT_EQ(PokerDrawExecutor(*t).LaterRound(), r.draw);
        EXPECT_EQ(PokerStudExecutor(*t).LaterRound(), r.stud);
    }
}

TEST_F(PokerActionExecutorTest, TheOfferedAmountIsNothingWhenTheBankDoesNotCoverTheCall) {
    struct Row {
        long bank, needed;
        bool later;
        long dollars, leftAfterCall;
    };
    // The offer is the fixed size, cut to what is left after the call: 25 chips less 10 leave 15,
    // so 15 is offered instead of the later round's 20. When the call takes the whole bank or
    // more, both figures are 0; 6 chips against 10 do not give -4.
    const Row rows[] = {{500, 10, false, 10, 490}, {500, 10, true, 20, 490}, {25, 10, true, 15, 15},
                        {10, 10, false, 0, 0},     {6, 10, false, 0, 0}};
    for (int family : kFamilies) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << FamilyName(family) << ": bank " << r.bank << " to call " << r.needed);
            Arrange(kComputerSeat, r.bank, r.needed);
            // Passing !r.later as the first round matters for draw, whose later round depends on
            // that flag alone.
            SetRound(family, !r.later, r.later);
            long dollars = 0;
            switch (family) {
                case kPokerHoldemFamily: dollars = PokerHoldemExecutor(*t).FigureBestAmount(); break;
                case kPokerDrawFamily: dollars = PokerDrawExecutor(*t).FigureBestAmount(); break;
                default: dollars = PokerStudExecutor(*t).FigureBestAmount(); break;
            }
            EXPECT_EQ(dollars, r.dollars);
            EXPECT_EQ(BankChips(family), r.leftAfterCall);
        }
    }
}

TEST_F(PokerActionExecutorTest, AStudRaiseOverTheBringInCompletesIt) {
    Arrange(kComputerSeat, 500, 5);  // the bring-in of 5
    SetRound(kPokerStudFamily, true, false);
    // While this flag is set, the next raise only fills the bring-in of 5 up to the full bet of
    // 10, so its size is 5.
    t->GetStudHandState().bNextRaisePartial = true;
    PokerStudExecutor stud(*t);
    // Neither a dry run nor the panel's offer uses the completion up.
    EXPECT_EQ(stud.DoBestRaise(true, 0), PokerStudExecutor::kDryRun);
    EXPECT_TRUE(t->GetStudHandState().bNextRaisePartial);
    EXPECT_EQ(t->GetRoundBetFloor(), 0);
    EXPECT_EQ(stud.FigureBestAmount(), 5);
    EXPECT_TRUE(t->GetStudHandState().bNextRaisePartial);
    stud.DoBestRaise(false, 0);
    EXPECT_EQ(500 - Bank(), 10);  // the call of 5 and the raise of 5 to the full bet
    EXPECT_EQ(stud.LastPlayTag().dollars, 5);
    // Only the real raise clears the flag, which is why the offer goes from 5 before it to 10
    // after it.
    EXPECT_FALSE(t->GetStudHandState().bNextRaisePartial);
    // The next raise is the full size.
    EXPECT_EQ(stud.FigureBestAmount(), 10);
}

TEST_F(PokerActionExecutorTest, BlindsAndAntesPayWithoutAChoice) {
    struct Row {
        long bank;
        long paid;
        bool allIn;
        int tag;
    };
    for (int family : {kPokerHoldemFamily, kPokerDrawFamily}) {
        // The banks sit around the blind of 5: 6 chips leave one behind and stay active, exactly 5
        // is already all in, and 3 pays what there is.
        for (const Row& r : {Row{100, 5, false, 6}, Row{6, 5, false, 6}, Row{5, 5, true, 9}, Row{3, 3, true, 9}}) {
            SCOPED_TRACE(testing::Message() << FamilyName(family) << " blind, bank " << r.bank);
            Arrange(kComputerSeat, r.bank, 0);
            // A plain blind must leave talk code 0, so the field starts at 99; a leftover 0 would
            // otherwise pass unnoticed.
            t->GetHoldemHandState().nNextTalk = t->GetDrawHandState().nNextTalk = 99;
            const Outcome o = Run(family, kDoBlind, false, 5);
            EXPECT_EQ(r.bank - Bank(), r.paid);
            EXPECT_EQ(ActorChipsInPot(), r.paid);
            EXPECT_EQ(o.tag.code, r.tag);
            EXPECT_EQ(Talk(family), TalkCode(family, r.allIn ? kAllIn : kBlind));
            // The blind keeps its option: it is still to act in the round.
            if (!r.allIn) {
                EXPECT_EQ(t->thePot.GetBetsOrRaisesThisRound(1), 0);
            }
        }
    }
    for (const Row& r : {Row{100, 4, false, 0}, Row{5, 4, false, 0}, Row{4, 4, true, 9}, Row{2, 2, true, 9}}) {
        SCOPED_TRACE(testing::Message() << "ante, bank " << r.bank);
        Arrange(kComputerSeat, r.bank, 0);
        // Arrange has opened a betting round, so the pot is started afresh and put into an ante
        // round instead.
        t->thePot.Initialize(3);
        t->thePot.StartAnteRound(4, 1);
        t->GetStudHandState().nNextTalk = 42;
        const Outcome o = Run(kPokerStudFamily, kDoAnte);
        EXPECT_EQ(r.bank - Bank(), r.paid);
        EXPECT_EQ(ActorChipsInPot(), r.paid);
        EXPECT_EQ(o.tag.code, r.tag);
        // An ante leaves the talk code alone even when it takes the last chip, unlike a blind,
        // whose all-in does set one.
        EXPECT_EQ(t->GetStudHandState().nNextTalk, 42);
        EXPECT_EQ(t->GetPokerPlayer(kComputerSeat)->GetPlayerStatus(),
                  r.allIn ? PokerSeatView::ALLIN : PokerSeatView::ACTIVE);
    }
}

// At a no-limit table the human sizes his bet on the panel; whatever the
// text holds, the bet is his amount, the fixed size or all in: never more
// than the bank, never nothing.
TEST_F(PokerActionExecutorTest, TheHumansNoLimitAmountComesFromThePanel) {
    struct Row {
        const char* text;
        bool noLimit;
        bool human;
        long floor;
        // The bet or raise without the call; the loop adds the 10 to call when the action is a
        // raise.
        long paid;
    };
    const Row rows[] = {
        {"$35", true, true, 0, 35},
        {"$5", true, true, 0, 5},             // smaller than the fixed size: kept
        {"$5", true, true, 8, 8},             // but lifted to the round's floor
        {"$1,250", true, true, 0, 1250},
        {"", true, true, 0, 10},              // nothing: the fixed size
        {"abc", true, true, 0, 10},
        {"-50", true, true, 0, 10},           // a negative amount is no amount
        {"$-50", true, true, 0, 10},
        {"$0.50", true, true, 0, 10},         // below one chip
        {"$0", true, true, 0, 10},
        {"$99999999999", true, true, 0, 2000}, // more than the bank: all in
        {"999999999999999999999999", true, true, 0, 2000},
        {"$2,000", true, true, 0, 2000},
        {"$35", false, true, 0, 10},          // a limit table: the fixed size
        {"$35", true, false, 0, 10},          // a computer seat: the fixed size
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << '"' << r.text << "\" " << (r.noLimit ? "no-limit " : "limit ")
                                        << (r.human ? "human" : "computer"));
        const int actor = r.human ? PokerGame::kHumanSeat : kComputerSeat;
        // Each text is tried as a bet and as a raise, since the panel's amount is the size of the
        // raise on top of the call: "$35" pays 35 as a bet and 45 as a raise.
        for (Action action : {kDoBet, kDoRaise}) {
            Arrange(actor, 2000, action == kDoRaise ? 10 : 0);
            SetRound(kPokerHoldemFamily, true, false);
            // Set in both directions for every row, because the computer's row needs no-limit back
            // on after the limit row.
            t->SetNoLimitTable(r.noLimit);
            t->SetRoundBetFloor(r.floor);
            panel.text = r.text;
            ClearLog();
            // No amount is passed, so it stays 0 and a size other than the fixed one has to come
            // from the panel or the floor.
            Run(kPokerHoldemFamily, action);
            EXPECT_EQ(Asserts(), 0);
            const long needed = action == kDoRaise ? 10 : 0;
            // Capped at the bank: "$2,000" as a raise would need 2010 with the call, so it pays
            // 2000, all in.
            const long paid = std::min(r.paid + needed, 2000L);
            EXPECT_EQ(2000 - Bank(), paid) << (action == kDoRaise ? "raise" : "bet");
            EXPECT_EQ(ActorChipsInPot(), paid);
            EXPECT_GE(Bank(), 0);
        }
    }
}

TEST_F(PokerActionExecutorTest, TheHoldemLowHintNamesTwoToEightAndTheLowAce) {
    struct Row {
        PokerCardValue value;
        char c;
        bool asserts;
    };
    // Eight and nine mark the upper edge. The ace counts only under its low value; the high ace is
    // turned away like the nine, with '?' and one assertion.
    const Row rows[] = {
        {PokerHandValue::AceLowValue, 'A', false}, {PokerHandValue::TwoValue, '2', false},
        {PokerHandValue::FiveValue, '5', false},   {PokerHandValue::EightValue, '8', false},
        {PokerHandValue::NineValue, '?', true},    {PokerHandValue::AceHighValue, '?', true},
        {PokerHandValue::EmptyValue, '?', true},
    };
    for (const Row& r : rows) {
        // Cleared for each value, so the count expected below is 0 or 1 and not a running total.
        ClearLog();
        EXPECT_EQ(PokerHoldemExecutor::TranslateCardValue(r.value), r.c) << int(r.value.ucValue);
        EXPECT_EQ(Asserts(), r.asserts ? 1 : 0) << int(r.value.ucValue);
    }
}
