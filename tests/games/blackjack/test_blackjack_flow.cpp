// The blackjack round flow on a stage that deals at once: each phase's
// steps and lines, the players' decisions, settling, and the table's money.

#include <algorithm>
#include <string>
#include <vector>

#include "BlackjackFlowSupport.h"
#include "games/blackjack/strategy/BlackjackTutorialPages.h"

namespace {

// Gives the position of the first matching log entry, or -1 when there is none. Since -1 is
// smaller than any real position, an order check with EXPECT_LT proves something only if the left
// entry is also known to be in the log.
int BjFlowIndexOf(const std::vector<std::string>& log, const std::string& entry) {
    auto it = std::find(log.begin(), log.end(), entry);
    return it == log.end() ? -1 : static_cast<int>(it - log.begin());
}

// Builds the same text that the recording stage logs for a character's line, so tests can look a
// line up by seat and situation. The situation is written as its number.
std::string BjFlowSay(int seat, SituationNumber s) { return "say " + std::to_string(seat) + " " + std::to_string(s); }

// Turns money into whole cents, so that bank changes can be subtracted and compared as plain
// integers.
int64_t BjFlowCents(Money m) { return m.Cents(); }

}  // namespace

// Adds the steps these tests share to the fixture: seating players with a bank in dollars, opening
// a round on known cards, and answering the action panel until the hand is over.
class BlackjackFlowTest : public BlackjackFlowFixture {
protected:
    BlackjackTestPlayer& Human(int seat, int bank = 1000) { return Seat(seat, BJM(bank), PLAYER_HUMAN_SHADOW); }
    BlackjackTestPlayer& Computer(int seat, int bank = 1000) { return Seat(seat, BJM(bank), PLAYER_AI, 20 + seat); }

    // Starts a game for a lone human who bets $10 on the stacked cards.
    void HumanGame(std::initializer_list<CardValue> cards) {
        // The cards must be in place before Start, because the stage deals without waiting. A
        // failed ASSERT leaves only this helper and not the test that called it, so the tests
        // check the stage's wait state themselves afterwards.
        Stack(cards);
        Start();
        ASSERT_TRUE(HumanBets(BJM(10)));
    }
    // Answers the action panel with `decisions`, then stands.
    void Play(std::vector<int> decisions) {
        // Runs for as long as the stage is waiting for an action, which also covers the later
        // hands of a split. Once the list is used up, each further question is answered with
        // stand. The limit of 20 ends the loop if the game keeps asking.
        for (size_t i = 0; stage.wait == RecordingBlackjackStage::Wait::Action && i < 20; ++i)
            Decide(i < decisions.size() ? decisions[i] : kActionStand);
    }
};

// ---- Decisions ---------------------------------------------------------------------------

TEST_F(BlackjackFlowTest, EachActionByDoActionPlaysTheHand) {
    // Cards in dealing order: the player's first, the dealer's hole card,
    // the player's second, the dealer's up card, then the draws.
    struct Case {
        const char* name;
        // The order matters. In the first case the player gets 8 and 3 for 11, and the dealer gets
        // 10 and 7 for 17. Any cards after the first four are draws.
        std::vector<CardValue> cards;
        std::vector<int> decisions;
        // The net change of the bank over the round, in whole dollars on a $10 bet. A won double
        // gives 20, a lost split -20 because each hand carries its own stake, and a surrender
        // costs half the bet, -5.
        int bankDelta;
        // Counts each card drawn after the deal, whatever the reason: a double adds one, and a
        // split adds two because both new hands need a second card.
        int hits;
        int hands;
        uint8_t firstResult;
        // How often the action panel opens. A double ends the hand, so it needs one dialog. The
        // split needs three: one for the split itself and one for each hand's stand.
        int dialogs;
    } cases[] = {
        {"stand on 11 against 17", {C(8), C(10), C(3), C(7)}, {kActionStand}, -10, 0, 1, kResultLost, 1},
        {"hit to 20, stand", {C(8), C(10), C(3), C(7), C(9)}, {kActionHit, kActionStand}, 10, 1, 1, kResultWon, 2},
        {"double to 20", {C(8), C(10), C(3), C(7), C(9)}, {kActionDouble}, 20, 1, 1, kResultWon, 1},
        {"split eights, two elevens stand", {C(8), C(10), C(8, SUIT_HEARTS), C(7), C(3), C(3)},
         {kActionSplit, kActionStand, kActionStand}, -20, 2, 2, kResultLost, 3},
        {"surrender 16 against 20", {C(10), C(10), C(6), C(10)}, {kActionSurrender}, -5, 0, 1, kResultSurrendered, 1},
    };
    BlackjackTestPlayer& me = Human(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStage();
        // The same player is used for all the cases, so the result is measured as a change from
        // here and not against a fixed bank.
        const int64_t before = BjFlowCents(me.GetBank());
        for (CardValue card : c.cards) stage.stacked.push_back(card);
        Start();
        ASSERT_TRUE(HumanBets(BJM(10)));
        ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Action);
        Play(c.decisions);
        ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Continue);
        // The table holds dollars and the bank is read in cents, so the surrender's -5 is compared
        // as -500.
        EXPECT_EQ(BjFlowCents(me.GetBank()) - before, c.bankDelta * 100);
        EXPECT_EQ(stage.hitScripts, c.hits);
        EXPECT_EQ(stage.actionDialogs, c.dialogs);
        EXPECT_EQ(state->GetNumHandsPlayerHas(0), c.hands);
        EXPECT_EQ(state->GetHandResult(0, 0), c.firstResult);
        // Each stacked card must have been dealt. A card left over would mean that the round drew
        // fewer cards than the case describes.
        EXPECT_TRUE(stage.stacked.empty());
    }
}

TEST_F(BlackjackFlowTest, AnActionOutsideTheFiveChangesNothing) {
    Human(0);
    HumanGame({C(8), C(10), C(3), C(7)});
    ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Action);
    // DoAction answers true for these values as well, so its result alone does not tell that a
    // move was made. The two fields below show that no action was started and none is left
    // pending.
    for (int bad : {5, 99, -2}) {
        EXPECT_TRUE(game->DoAction(0, bad, true)) << bad;
        EXPECT_EQ(game->actionInProgress, 0);
        EXPECT_EQ(state->GetPendingAction(), kActionNone);
    }
    // No action pending: -1 is just as unknown.
    EXPECT_TRUE(game->DoAction(0, kActionNone, true));
    EXPECT_EQ(game->actionInProgress, 0);
    EXPECT_EQ(stage.hitScripts, 0);
}

TEST_F(BlackjackFlowTest, PracticeModeAdvisesOnceThenTheChoiceGoesThrough) {
    // Practice mode compares the human's choice with the strategy. A choice that agrees is played
    // at once. One that differs first brings up the strategy and asks again, and the same choice
    // is then accepted.
    stage.practice = true;
    BlackjackTestPlayer& me = Human(0);
    struct Case {
        const char* name;
        int first;
        // Whether the first answer is carried out. It is also the value expected back from Decide.
        bool firstGoesThrough;
    } cases[] = {
        {"advised hit", kActionHit, true},
        {"stand against the advice", kActionStand, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStage();
        // Set again after ResetStage, so that each case is sure to run in practice mode.
        stage.practice = true;
        // 12 against the dealer's 7: hit.
        for (CardValue card : {C(10), C(10), C(2), C(7), C(5)}) stage.stacked.push_back(card);
        Start();
        ASSERT_TRUE(HumanBets(BJM(10)));
        // The test rests on the strategy saying hit here. If the advice were different, the two
        // cases would swap their meaning, so this stops the test early.
        ASSERT_EQ(ai->GetAction(0), kActionHit);
        // Taken before the decision, so each branch can tell whether a card was drawn: the count
        // stays the same when the advice steps in and grows by one when the hit goes through.
        const int cards = state->GetNumCardsPlayerHasInHand(0, -1);
        EXPECT_EQ(Decide(c.first), c.firstGoesThrough);
        if (!c.firstGoesThrough) {
            EXPECT_EQ(stage.strategies, 1);
            // The panel opened once for the first question and once more after the advice, because
            // the hand is still waiting for a decision.
            EXPECT_EQ(stage.actionDialogs, 2);
            EXPECT_EQ(state->GetNumCardsPlayerHasInHand(0, -1), cards);
            EXPECT_EQ(stage.wait, RecordingBlackjackStage::Wait::Action);
            // The same choice again is carried out.
            EXPECT_TRUE(Decide(c.first));
            // Still one: repeating the choice does not show the strategy a second time.
            EXPECT_EQ(stage.strategies, 1);
        } else {
            EXPECT_EQ(stage.strategies, 0);
            EXPECT_EQ(state->GetNumCardsPlayerHasInHand(0, -1), cards + 1);
            // 17 now: the advice is to stand, and standing goes through.
            EXPECT_TRUE(Decide(kActionStand));
        }
        // The mark is back to 0 when the hand is over, so advice given on this hand does not let
        // an unadvised choice through on the next.
        EXPECT_EQ(game->adviceShown, 0);
        EXPECT_EQ(stage.wait, RecordingBlackjackStage::Wait::Continue);
        (void)me;
    }
}

TEST_F(BlackjackFlowTest, SplitHandsTakeTheirSecondCardWithoutAdviceOrAnnouncement) {
    struct Case {
        const char* name;
        bool human;
    } cases[] = {{"human in practice mode", true}, {"computer", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seat 0 is a human in one case and a computer in the other, so the whole fixture is
        // rebuilt and not just the stage. Settings such as practice mode have to follow SetUp.
        TearDown();
        SetUp();
        stage.practice = true;
        if (c.human) Human(0);
        else Computer(0);
        // Eights against the dealer's 7; each new hand draws a ten.
        for (CardValue card : {C(8), C(10), C(8, SUIT_HEARTS), C(7), C(10, SUIT_HEARTS), C(10, SUIT_SPADES)})
            stage.stacked.push_back(card);
        Start();
        if (c.human) {
            ASSERT_TRUE(HumanBets(BJM(10)));
            // Splitting must be the advised move. Otherwise practice mode would hold the choice
            // back and the dialog count below would be different.
            ASSERT_EQ(ai->GetAction(0), kActionSplit);
            Play({kActionSplit});
        }
        ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Continue);
        EXPECT_EQ(state->GetNumHandsPlayerHas(0), 2);
        // One card for each half of the pair. Both hands then hold 8 and 10, which makes 18.
        EXPECT_EQ(stage.hitScripts, 2);
        EXPECT_EQ(stage.strategies, 0);
        // Keeps only the panel openings and seat 0's draws, so the comparison below is about their
        // order and not about other log entries.
        std::vector<std::string> turns;
        for (const std::string& e : stage.log)
            if (e == "action dialog" || e == "hit 0") turns.push_back(e);
        if (c.human) {
            // The draws are not made together. The first hand gets its card and is played to its
            // end, and only then does the second hand get its card and its own dialog.
            EXPECT_EQ(turns, (std::vector<std::string>{"action dialog", "hit 0", "action dialog", "hit 0", "action dialog"}));
        } else {
            EXPECT_EQ(turns, (std::vector<std::string>{"hit 0", "hit 0"}));
            EXPECT_EQ(stage.Said(BLACKJACK_I_SPLIT), 1);
            // The cards that complete the split hands are part of the split and not hits, so the
            // computer does not ask for them aloud.
            EXPECT_EQ(stage.Said(BLACKJACK_HIT_ME), 0);
            // Both hands stand on 18.
            EXPECT_EQ(stage.Said(BLACKJACK_I_STAND_SEVENTEEN_TO_NINETEEN), 2);
        }
    }
}

// ---- Insurance and blackjacks ---------------------------------------------------------------

TEST_F(BlackjackFlowTest, InsuranceYesAndNo) {
    // On a $10 bet the insurance stake is $5. Against a blackjack it pays 2:1, so the $10 gained
    // covers the $10 lost on the hand. Without a blackjack the $5 is gone, whatever the hand
    // itself does.
    struct Case {
        const char* name;
        bool dealerBlackjack;
        bool yes;
        int bankDelta;
    } cases[] = {
        {"insured, no blackjack: 20 pushes, insurance lost", false, true, -5},
        {"refused, no blackjack", false, false, 0},
        {"insured against a blackjack: 2:1 covers the hand", true, true, 0},
        {"refused against a blackjack", true, false, -10},
    };
    BlackjackTestPlayer& me = Human(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStage();
        const int64_t before = BjFlowCents(me.GetBank());
        // The dealer's up card is an ace in all four cases, so the hole card decides. A king makes
        // a blackjack, and a nine makes 20.
        const CardValue hole = c.dealerBlackjack ? C(13) : C(9);
        // Gives the player 19 against the blackjack, so the hand loses, and 20 against the
        // dealer's 20, so the hand pushes and only the insurance moves the bank.
        const CardValue second = c.dealerBlackjack ? C(9, SUIT_HEARTS) : C(10, SUIT_HEARTS);
        for (CardValue card : {C(10), hole, second, C(1)}) stage.stacked.push_back(card);
        Start();
        ASSERT_TRUE(HumanBets(BJM(10)));
        ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Insurance);
        EXPECT_EQ(stage.DealerSaid(kDealerInsurance), 1);
        AnswerInsurance(c.yes);
        EXPECT_EQ(stage.insuranceDialogs, 1);
        // With a dealer blackjack the round ends right after the answer, so there is no action to
        // wait for.
        if (!c.dealerBlackjack) {
            ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Action);
            // False even where insurance was taken: the stake is settled before the first decision
            // on the hand.
            EXPECT_FALSE(state->IsInsured(0));
            Play({kActionStand});
        }
        ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Continue);
        EXPECT_EQ(BjFlowCents(me.GetBank()) - before, c.bankDelta * 100);
    }
}

// Insurance taken and no dealer blackjack: before the stake is taken, the
// table marks it lost with the stake still on it and pauses, so the player
// sees where it went; the mark goes with the stake, before the hand is
// played.
TEST_F(BlackjackFlowTest, ALostInsuranceStakeIsMarkedLostBeforeItIsTaken) {
    Human(0);
    for (CardValue card : {C(10), C(9), C(10, SUIT_HEARTS), C(1)}) stage.stacked.push_back(card);
    Start();
    ASSERT_TRUE(HumanBets(BJM(10)));
    ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Insurance);
    // The number of pauses so far is also the index of the first pause that follows the answer.
    // That pause is looked up below.
    const size_t pausesBefore = stage.pauses.size();
    AnswerInsurance(true);
    ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Action);
    // The entry names the seat and the stake in cents: half of the $10 bet, so 500.
    const int marked = BjFlowIndexOf(stage.log, "insurance lost: 0 500c");
    // The same entry without a seat or an amount is logged when no stake is marked any more.
    const int cleared = BjFlowIndexOf(stage.log, "insurance lost:");
    ASSERT_GE(marked, 0) << "the stake was never marked lost while on the table";
    EXPECT_GT(cleared, marked) << "the mark goes with the stake";
    // The player must not be asked about the hand while the mark is still on the table.
    EXPECT_LT(cleared, BjFlowIndexOf(stage.log, "action dialog"));
    // Guards the index on the next line: without a new pause there would be no element to read
    // there.
    ASSERT_GT(stage.pauses.size(), pausesBefore);
    EXPECT_GE(stage.pauses[pausesBefore], kInsuranceLostPauseTicks);
    EXPECT_FALSE(state->IsInsured(0));
}

TEST_F(BlackjackFlowTest, TheInsuranceCallComesOnceAndAComputerThatTakesItSaysSo) {
    Human(0);
    // The computer makes its own choice about insurance, so the test does not assume an answer and
    // only ties the spoken line to the state.
    Computer(2, 5000);
    Stack({C(10), C(10, SUIT_HEARTS), C(9), C(10, SUIT_SPADES), C(10, SUIT_DIAMONDS), C(1)});
    Start();
    ASSERT_TRUE(HumanBets(BJM(10)));
    // Seat 2 is asked before seat 0.
    ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Insurance);
    EXPECT_EQ(state->GetCurPlayerIndex(), 0);
    EXPECT_EQ(stage.DealerSaid(kDealerInsurance), 1);
    // This can be read here because the human in seat 0 has not answered yet, so the insurance is
    // not settled and seat 2's stake still shows.
    EXPECT_EQ(stage.Said(BLACKJACK_I_TAKE_INSURANCE), state->IsInsured(2) ? 1 : 0);
    AnswerInsurance(false);
    // The dealer's call is for the whole table. Going on to the next seat or answering must not
    // repeat it.
    EXPECT_EQ(stage.DealerSaid(kDealerInsurance), 1);
}

TEST_F(BlackjackFlowTest, ADealerBlackjackEndsTheGameUnplayed) {
    BlackjackTestPlayer& me = Human(0);
    Computer(1);
    // Seats 0 and 1 get 9 and 8; the dealer an ace in the hole and a king up.
    Stack({C(9), C(9, SUIT_HEARTS), C(1), C(8), C(8, SUIT_HEARTS), C(13)});
    Start();
    ASSERT_TRUE(HumanBets(BJM(10)));
    ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Continue);
    EXPECT_EQ(stage.holeCardsShown, 1);
    ASSERT_EQ(stage.DealerSaid(kDealerBlackjack), 1);
    // The count of one asserted above guarantees that the search finds a line, so the iterator can
    // be used without a further check.
    const auto line = std::find_if(stage.dealerLines.begin(), stage.dealerLines.end(),
                                   [](const auto& l) { return l.base == kDealerBlackjack; });
    EXPECT_TRUE(line->mustBeHeard);
    EXPECT_LT(BjFlowIndexOf(stage.log, "hole card"), BjFlowIndexOf(stage.log, "dealer 52200"));
    EXPECT_EQ(stage.actionDialogs, 0);
    EXPECT_EQ(stage.hitScripts, 0);
    // The up card is a king and not an ace, so no insurance is offered even though the dealer has
    // a blackjack.
    EXPECT_EQ(stage.insuranceDialogs, 0);
    EXPECT_EQ(state->GetHandResult(0, 0), kResultLost);
    // Both seats hold 17 and lose without having been asked for a decision.
    EXPECT_EQ(state->GetHandResult(1, 0), kResultLost);
    EXPECT_EQ(me.GetBankDollars(), 990);
    // Each seat reacts before it is settled; the human's line is said to it
    // by the computer, not in the human's own voice.
    EXPECT_NE(BjFlowIndexOf(stage.log, BjFlowSay(1, GENERIC_BAD_FOR_YOU)), -1);
    EXPECT_NE(BjFlowIndexOf(stage.log, BjFlowSay(1, GENERIC_NEGATIVE_DESPAIR)), -1);
    // Seat 0 is the human. No character line may come from that seat, since the computer in seat 1
    // does the talking for both results.
    for (const auto& l : stage.characterLines) EXPECT_NE(l.info.seat, 0);
}

TEST_F(BlackjackFlowTest, APlayerBlackjackIsPaidAtOnce) {
    BlackjackTestPlayer& me = Human(0);
    Computer(1);
    // An ace and a king; seat 1 stands on 20; the dealer's 16 draws a five.
    Stack({C(1), C(10), C(9), C(13), C(10, SUIT_HEARTS), C(7), C(5)});
    // Stays at -1 until the dealer draws. The hook below then records the human's bank at that
    // moment, and only for the first draw.
    int bankWhenDealerDraws = -1;
    // The hook holds references to this test's local variables, so it may only be called while the
    // test body is running.
    stage.onHit = [&](int seat) {
        if (seat == kBlackjackDealer && bankWhenDealerDraws < 0) bankWhenDealerDraws = me.GetBankDollars();
    };
    Start();
    ASSERT_TRUE(HumanBets(BJM(10)));
    ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Continue);
    EXPECT_EQ(stage.actionDialogs, 0);
    // A blackjack pays 3:2, so $10 brings $15 and the bank goes from 1000 to 1015. It has that
    // value when the dealer draws, which shows that the payment does not wait for the end of the
    // round.
    EXPECT_EQ(bankWhenDealerDraws, 1015);
    EXPECT_EQ(me.GetBankDollars(), 1015);
    EXPECT_EQ(state->GetHandResult(0, 0), kResultBlackjack);
    const int called = BjFlowIndexOf(stage.log, "dealer 52101");
    const int said = BjFlowIndexOf(stage.log, BjFlowSay(0, BLACKJACK_I_GET_BLACKJACK));
    // A missing call would give -1 and pass the order check below, so its presence is checked
    // first.
    ASSERT_NE(called, -1);
    EXPECT_LT(called, said);
    // The stacked cards allow for just one draw in this round, the dealer's five, so this entry
    // marks the start of the dealer's turn.
    EXPECT_LT(said, BjFlowIndexOf(stage.log, "hit 4"));
    for (const auto& l : stage.dealerLines)
        EXPECT_TRUE(l.base != kDealerPlayerBlackjack || l.mustBeHeard);
}

// ---- Betting, restarts and the shoe ------------------------------------------------------------

TEST_F(BlackjackFlowTest, SeatsThatCannotAffordTheMinimum) {
    // What happens to a seat that cannot bet depends on two things: whether this is a tournament
    // and who sits there. Each case names its one outcome, and the checks below also make sure
    // that the other outcomes stay away.
    struct Case {
        const char* name;
        bool tournament;
        bool human;
        bool restarts;      // nobody left: a new game after 200 ticks
        bool replaced;      // the room puts a new character in the seat
        bool outOfMoney;    // the human is offered the out-of-money dialog
    } cases[] = {
        {"computer outside a tournament", false, false, false, true, false},
        {"computer in a tournament", true, false, true, false, false},
        {"human in a tournament", true, true, true, false, false},
        {"human outside a tournament", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        seam.inTournament = c.tournament;
        // Two dollars is meant to be less than the smallest bet, so the seat cannot join the
        // round.
        CasinoPlayer& broke = c.human ? static_cast<CasinoPlayer&>(Human(1, 2)) : Computer(1, 2);
        // Stands in for the room. The new computer has $500, enough to bet, so the round can go on
        // after the replacement.
        stage.fillSeat = [&](int seat) { Computer(seat, 500); };
        Start();
        EXPECT_EQ(!stage.restarts.empty(), c.restarts);
        if (c.restarts) {
            // The comparison with a whole list checks the delay and also that exactly one restart
            // was asked for.
            EXPECT_EQ(stage.restarts, std::vector<int>{kNobodyBetRestartTicks});
            EXPECT_EQ(stage.dealScripts, 0);
            EXPECT_EQ(broke.bSitsOut, 1);
        }
        EXPECT_EQ(stage.replacedSeats, c.replaced ? std::vector<int>{1} : std::vector<int>{});
        if (c.replaced) {
            // The new character bets and is dealt in.
            EXPECT_EQ(stage.dealScripts, 1);
            // The player is read from the seat again, because the character seated at the start
            // has been replaced by now.
            EXPECT_TRUE(state->GetPlayer(1)->bHasBet);
        }
        // Compares the pointer too, so the dialog has to be opened for this very player and not
        // only once.
        EXPECT_EQ(stage.outOfMoney, c.outOfMoney ? std::vector<CasinoPlayer*>{&broke} : std::vector<CasinoPlayer*>{});
    }
    seam.inTournament = false;
}

TEST_F(BlackjackFlowTest, AComputerPausesOnceThenBets) {
    Computer(2, 1000);
    // A set pause length makes the wait easy to recognise in the list of pauses.
    stage.computerPause = 40;
    game->StartGame(0);
    // Runs a limited number of steps to stop between the pause and the bet. A full run would go
    // past the moment that the next two checks look at.
    Run(3);  // the call for bets and its line
    EXPECT_EQ(stage.pauses, std::vector<int>{40});
    EXPECT_FALSE(state->GetPlayer(2)->bHasBet);
    Run(1);
    EXPECT_TRUE(state->GetPlayer(2)->bHasBet);
    EXPECT_GE(state->GetBet(2).GetBet(2, 0).dollars, seam.minBet);
    // Still one pause: the step that places the bet must not start the wait again.
    EXPECT_EQ(stage.pauses.size(), 1u);
}

TEST_F(BlackjackFlowTest, AShoePastItsPointShufflesWithTheRiffleThenDeals) {
    // A low percentage brings the shuffle point close, so a few short games are enough to reach
    // it.
    Rules([](BlackjackOptions& o) { o.percent = 10; });
    state->Init();
    Human(0, 100000);
    stage.cued = false;
    game->StartGame(0);
    // Stops as soon as a shuffle is due. The limit of 20 games keeps the loop finite, and the
    // assertion after it tells the two endings apart.
    for (int g = 0; g < 20 && !state->NeedToShuffleDeck(); ++g) PlayScriptedGame(BJM(10));
    ASSERT_TRUE(state->NeedToShuffleDeck());
    Run();
    const int deals = stage.dealScripts;
    // The human's bet brings the Tick that shuffles: no cards yet.
    CasinoPlayer* me = state->GetPlayer(0);
    // The bet goes straight into the state, with the flag that says the seat has bet. The test can
    // then call Tick itself and look at the table between the shuffle and the deal.
    Money stake{10, 0};
    state->GetBet(0).AddToBet(stake, 0, true);
    me->bHasBet = 1;
    // A value other than zero, so the check for zero below shows that it really was cleared.
    me->SetLastNet(BJM(25));
    const int menus = stage.menusHidden;
    // Cleared so that a cue found later must come from the Tick that follows.
    stage.cued = false;
    game->Tick();
    // The deal starts a new last net and closes the menus.
    Money lastNet;
    me->GetLastNet(lastNet);
    EXPECT_EQ(lastNet.Cents(), 0);
    EXPECT_EQ(stage.menusHidden, menus + 1);
    EXPECT_EQ(stage.shuffleSounds, 1);
    EXPECT_EQ(stage.dealScripts, deals);
    // The deal is still due after the shuffle. Without this the next Tick would have no reason to
    // deal.
    EXPECT_TRUE(state->IsTimeToDeal());
    EXPECT_FALSE(state->NeedToShuffleDeck());
    EXPECT_EQ(state->GetCardsDealt(), 0);
    // The riffle's end cues the next Tick, which deals.
    ASSERT_TRUE(stage.cued);
    stage.cued = false;
    game->Tick();
    EXPECT_EQ(stage.dealScripts, deals + 1);
    // The second Tick deals and does not shuffle again, because the first one has already renewed
    // the shoe.
    EXPECT_EQ(stage.shuffleSounds, 1);
    EXPECT_EQ(state->GetNumCardsPlayerHasInHand(0, 0), 2);
}

// ---- Totals and reactions -----------------------------------------------------------------------

TEST_F(BlackjackFlowTest, TheDealerCallsTotalsOnlyWhenTheyAreShown) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "totals shown" : "totals hidden");
        TearDown();
        SetUp();
        // The rule is set after SetUp, so that the rebuilt game plays with this case's setting.
        Rules([&](BlackjackOptions& o) { o.showTotals = shown; });
        Human(0);
        // 19 against the dealer's 16, who draws a two.
        HumanGame({C(10), C(10, SUIT_HEARTS), C(9), C(6), C(2)});
        Play({kActionStand});
        ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Continue);
        std::vector<int> totals;
        // Picks out every total the dealer calls, hard or soft. This relies on the soft numbers
        // following the hard ones, so that one range covers both.
        for (const auto& l : stage.dealerLines)
            if (l.base >= kDealerHardTotalBase && l.base <= kDealerSoftTotalBase + 21) totals.push_back(l.base);
        if (shown) {
            // The dealer shows 10 and 6, then draws a two: 16 is called first and 18 after the
            // draw.
            EXPECT_EQ(totals, (std::vector<int>{kDealerHardTotalBase + 16, kDealerHardTotalBase + 18}));
        } else {
            EXPECT_TRUE(totals.empty());
        }
        // The dealer draws in both cases. The option changes what is said and not how the hand is
        // played.
        EXPECT_EQ(stage.hitScripts, 1);
    }
}

// Calls the handler directly with a prepared hand, so each total can be checked without playing a
// round. A soft hand is called by its low total, so ace and six give 7, but soft 20 is called like
// a hard 20.
TEST_F(BlackjackFlowTest, HandTotalLines) {
    struct Case {
        const char* name;
        int deckIndex;
        bool shown;
        bool dealer;  // the dealer's hand, no current seat
        std::vector<CardValue> cards;
        int line;     // 0: nothing said
    } cases[] = {
        {"hard 17", 2, true, false, {C(10), C(7)}, kDealerHardTotalBase + 17},
        {"soft 17 by its low total", 2, true, false, {C(1), C(6)}, kDealerSoftTotalBase + 7},
        {"soft 20 as 20", 2, true, false, {C(1), C(9)}, kDealerHardTotalBase + 20},
        {"one deck: a player's total is not called", 0, true, false, {C(10), C(7)}, 0},
        {"one deck: the dealer's is", 0, true, true, {C(10), C(7)}, kDealerHardTotalBase + 17},
        {"totals hidden", 2, false, true, {C(10), C(7)}, 0},
    };
    Human(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStage();
        Rules([&](BlackjackOptions& o) {
            o.deckIndex = static_cast<int8_t>(c.deckIndex);
            o.showTotals = c.shown;
        });
        state->ResetForNewGame();
        const int seat = c.dealer ? kBlackjackDealer : 0;
        for (CardValue card : c.cards) state->AddCard(seat, card, c.dealer ? 0 : -1);
        // With no current seat, given as -1, the request is about the dealer's hand. Otherwise it
        // is about the hand of the current seat.
        state->SetCurPlayerIndex(c.dealer ? -1 : 0, false);
        // A request to speak consists of two fields, the line and the speaker. Both have to be set
        // before the handler is called.
        state->lineToSpeak = kLineHandTotal;
        state->playerToSpeak = kSpeakerDealer;
        game->HandleLineEvent(nullptr);
        EXPECT_EQ(state->lineToSpeak, kLineNone);
        // The cue must come even when nothing is said. The game waits for it, so a silent request
        // without a cue would stop the round.
        EXPECT_TRUE(stage.cued);
        if (c.line) {
            ASSERT_EQ(stage.dealerLines.size(), 1u);
            EXPECT_EQ(stage.dealerLines[0].base, c.line);
            EXPECT_EQ(stage.dealerLines[0].index, 0);
        } else {
            EXPECT_TRUE(stage.dealerLines.empty());
        }
    }
}

// Checks the line and the mood for a hand built by hand. With one deck only a bust brings a
// reaction. With more decks the choice depends on the total, the number of cards, the action, and
// whether a human or a computer holds the hand.
TEST_F(BlackjackFlowTest, ReactionsToADrawnCard) {
    struct Case {
        const char* name;
        int deckIndex;
        bool human;
        int action;
        std::vector<CardValue> cards;
        SituationNumber said;  // NO_SITUATION: nothing
        // In the cases with a line, 1 goes with a good outcome such as 21, 2 with a bad one such
        // as a bust, and 0 with neither.
        int mood;
    } cases[] = {
        {"computer busts", 2, false, kActionHit, {C(10), C(6), C(9)}, BLACKJACK_I_BUST, 2},
        {"human busts", 2, true, kActionHit, {C(10), C(6), C(9)}, GENERIC_BAD_FOR_YOU, 2},
        {"one deck, a bust still", 0, false, kActionHit, {C(10), C(6), C(9)}, BLACKJACK_I_BUST, 2},
        {"one deck, no bust: nothing", 0, false, kActionHit, {C(10), C(5), C(3)}, NO_SITUATION, 0},
        {"computer hits 21", 2, false, kActionHit, {C(10), C(5), C(6)}, GENERIC_POSITIVE_HAPPY, 1},
        {"human hits 21", 2, true, kActionHit, {C(10), C(5), C(6)}, GENERIC_GOOD_FOR_YOU, 1},
        {"human hits to 14", 2, true, kActionHit, {C(2), C(3), C(9)}, BLACKJACK_YOU_HIT_TWELVE_TO_SIXTEEN, 2},
        {"human's fifth card to 18", 2, true, kActionHit, {C(2), C(3), C(2), C(3), C(8)}, BLACKJACK_YOU_HIT_THREE_PLUS_TIMES, 0},
        {"computer hits to 18", 2, false, kActionHit, {C(2), C(3), C(2), C(3), C(8)}, NO_SITUATION, 0},
        {"computer doubles to 21", 2, false, kActionDouble, {C(5), C(6), C(10)}, GENERIC_POSITIVE_HAPPY, 1},
        {"human doubles to 13", 2, true, kActionDouble, {C(5), C(6), C(2)}, GENERIC_VERY_BAD_FOR_YOU, 2},
        {"human doubles to 18", 2, true, kActionDouble, {C(5), C(6), C(7)}, NO_SITUATION, 0},
        {"stand", 2, false, kActionStand, {C(10), C(8)}, NO_SITUATION, 0},
    };
    Human(0);
    Computer(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStage();
        Rules([&](BlackjackOptions& o) { o.deckIndex = static_cast<int8_t>(c.deckIndex); });
        state->ResetForNewGame();
        const int seat = c.human ? 0 : 1;
        for (CardValue card : c.cards) state->AddCard(seat, card, 0);
        state->SetCurPlayerIndex(seat, false);
        // The reaction depends on the action as well as on the cards, so the action must still be
        // pending when the handler runs.
        state->SetPendingAction(c.action);
        state->lineToSpeak = kLineReactToAction;
        // A human does not speak, so for the human's hand the game picks the speaker. Only seat 1
        // has a computer, which makes the pick certain.
        state->playerToSpeak = c.human ? kSpeakerRandom : seat;
        game->HandleLineEvent(nullptr);
        EXPECT_TRUE(stage.cued);
        if (c.said == NO_SITUATION) {
            EXPECT_TRUE(stage.characterLines.empty());
            continue;
        }
        ASSERT_EQ(stage.characterLines.size(), 1u);
        const auto& l = stage.characterLines[0];
        EXPECT_EQ(l.info.situation, c.said);
        // A human's card is talked about by the computer seat.
        EXPECT_EQ(l.info.seat, 1);
        // Other characters may answer the line only when the game is played with more than one
        // deck.
        EXPECT_EQ(l.allowReply, c.deckIndex != 0);
        EXPECT_EQ(state->GetMood(seat), c.mood);
    }
}

// ---- Settling -----------------------------------------------------------------------------------

TEST_F(BlackjackFlowTest, EachSettledHandIsCalledAndReactedToAboutItself) {
    // The cards are stacked for the order in which the seats are served: 2, then 0, then 1. The
    // settling below follows the same order.
    Computer(2);
    Computer(0);
    Computer(1);
    // Seats 2, 0, 1 hold 19, 17 and 20 and stand; the dealer stands on 18.
    Stack({C(10), C(10, SUIT_HEARTS), C(10, SUIT_SPADES), C(10, SUIT_DIAMONDS), C(9), C(7), C(10), C(8)});
    Start();
    ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Continue);
    EXPECT_EQ(stage.hitScripts, 0);
    std::vector<std::string> settling;
    // Turns true at the dealer's final total and stays true, so everything logged before the
    // settling is left out.
    bool after = false;
    for (const std::string& e : stage.log) {
        after = after || e == "dealer " + std::to_string(kDealerHardTotalBase + 18) + "/0";
        if (after && e != "continue") settling.push_back(e);
    }
    // Each seat's result is called and then answered by that same seat before the next one is
    // called. Seat 2 wins with 19 against 18, seat 0 loses with 17, and seat 1 wins with 20.
    const std::vector<std::string> expected = {
        "dealer " + std::to_string(kDealerHardTotalBase + 18) + "/0",
        "dealer 52225", BjFlowSay(2, GENERIC_I_WIN),
        "dealer 52075", BjFlowSay(0, GENERIC_NEGATIVE_SAD),
        "dealer 52225", BjFlowSay(1, GENERIC_I_WIN),
    };
    EXPECT_EQ(settling, expected);
    EXPECT_EQ(state->GetHandResult(2, 0), kResultWon);
    EXPECT_EQ(state->GetHandResult(0, 0), kResultLost);
    EXPECT_EQ(state->GetHandResult(1, 0), kResultWon);
    // Back to -1 when settling is over, so no seat is left marked for the next round.
    EXPECT_EQ(game->settledSeat, -1);
}

TEST_F(BlackjackFlowTest, ASplitSeatsHandsAreEachCalledInTurn) {
    Human(0);
    Computer(1);
    // The human splits eights against the dealer's 18: one hand draws a
    // ten (18, push), the other a three and then stands on 11 (lost).
    // Seat 1 stands on 20 (won).
    Stack({C(8), C(10), C(10, SUIT_HEARTS), C(8, SUIT_HEARTS), C(10, SUIT_SPADES), C(8, SUIT_SPADES), C(10, SUIT_DIAMONDS),
           C(3)});
    Start();
    ASSERT_TRUE(HumanBets(BJM(10)));
    Play({kActionSplit, kActionStand, kActionStand});
    ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Continue);
    ASSERT_EQ(state->GetNumHandsPlayerHas(0), 2);
    std::vector<int> calls;
    for (const auto& l : stage.dealerLines)
        if (l.base == kDealerYouWin || l.base == kDealerPush || l.base == kDealerYouLose) calls.push_back(l.base);
    // The calls are derived from the stored results in hand order, so the test does not depend on
    // which of the two hands drew the ten.
    std::vector<int> expected;
    for (int h = 0; h < 2; ++h)
        expected.push_back(state->GetHandResult(0, h) == kResultWon    ? kDealerYouWin
                           : state->GetHandResult(0, h) == kResultPush ? kDealerPush
                                                                       : kDealerYouLose);
    expected.push_back(kDealerYouWin);
    EXPECT_EQ(calls, expected);
    // The two results must differ. With equal results, calls made in the wrong order would go
    // unnoticed.
    EXPECT_NE(state->GetHandResult(0, 0), state->GetHandResult(0, 1));
}

// ---- Tournaments ----------------------------------------------------------------------------------

TEST_F(BlackjackFlowTest, EachSeatsOutOfMoneyLineIsSaidOnce) {
    seam.inTournament = true;
    seam.tournamentBuyIn = 1000;
    // Init runs after the tournament settings, so the game state is set up with them in place.
    state->Init();
    Human(0, 100000);
    Computer(1, 0);
    Computer(3, 0);
    game->StartGame(0);
    for (int g = 0; g < 40; ++g) {
        PlayScriptedGame(BJM(10));
        // Ends at the first failure, so that one broken game does not fill the report with those
        // that follow.
        if (HasFailure()) break;
    }
    int seat1 = 0, seat3 = 0;
    for (const auto& l : stage.characterLines) {
        if (l.info.situation != GENERIC_I_AM_OUT_OF_MONEY) continue;
        // The comparison gives 0 or 1, so each line said by the seat adds one.
        seat1 += l.info.seat == 1;
        seat3 += l.info.seat == 3;
    }
    // Forty games with an empty bank still give a single line, because the game remembers for each
    // seat that it has been said.
    EXPECT_EQ(seat1, 1);
    EXPECT_EQ(seat3, 1);
    EXPECT_EQ(game->outOfMoneySaid[1], 1);
    EXPECT_EQ(game->outOfMoneySaid[0], 0);
    // A new game keeps them; only Init clears them.
    game->StartGame(0);
    EXPECT_EQ(game->outOfMoneySaid[3], 1);
    game->Init();
    EXPECT_EQ(game->outOfMoneySaid[3], 0);
    seam.inTournament = false;
}

TEST_F(BlackjackFlowTest, TheTournamentsLastHandNamesItsWinner) {
    seam.inTournament = true;
    state->Init();
    Human(0, 5000);
    Computer(1, 9000);
    stage.tournamentOver = true;
    // The leader is the computer, then the human, then nobody. With no leader the request ends
    // without a line but must still give the cue.
    for (int leader : {1, 0, -1}) {
        SCOPED_TRACE(leader);
        ResetStage();
        stage.tournamentOver = true;
        stage.leader = leader;
        state->lineToSpeak = kLineTournament;
        state->playerToSpeak = kSpeakerRandom;
        game->HandleLineEvent(nullptr);
        EXPECT_TRUE(stage.cued);
        if (leader == -1) {
            EXPECT_TRUE(stage.characterLines.empty());
            continue;
        }
        ASSERT_EQ(stage.characterLines.size(), 1u);
        // The computer says it won; a human winner is told by the computer.
        EXPECT_EQ(stage.characterLines[0].info.seat, 1);
        EXPECT_EQ(stage.characterLines[0].info.situation, leader == 1 ? GENERIC_I_WON_TOURNAMENT : GENERIC_YOU_WON_TOURNAMENT);
    }
    seam.inTournament = false;
}

// ---- The table's money -------------------------------------------------------------------------------

TEST_F(BlackjackFlowTest, AThousandGamesKeepTheTablesMoney) {
    // The banks are large so that all seats can bet in all the games. The check at the end that no
    // seat was replaced confirms it.
    Human(0, 100000);
    Computer(1, 100000);
    Computer(2, 100000);
    Computer(3, 100000);
    // Adds up one amount over all seats. It uses each seat's player without a null check, so no
    // seat may be empty.
    auto sum = [&](auto f) {
        int64_t total = 0;
        for (int s = 0; s < kBlackjackSeats; ++s) total += f(s, *state->GetPlayer(s));
        return total;
    };
    auto banks = [&] { return sum([](int, CasinoPlayer& p) { return p.GetBank().Cents(); }); };
    auto nets = [&] {
        return sum([](int, CasinoPlayer& p) {
            Money m;
            p.GetNet(m);
            return m.Cents();
        });
    };
    // What the house has won is what the seats' nets have lost; every
    // dollar a seat's bank is down is on the table or the house's.
    const int64_t netsAtStart = nets();
    auto houseWon = [&] { return netsAtStart - nets(); };
    const int64_t constant = banks();
    int checks = 0;
    // Checks the total while the bets are on the table. When a seat bets $10, its bank falls by
    // 1000 cents and the table rises by 1000. If the bet is lost, the amount moves from the table
    // to the house, so the total stays the same.
    stage.onDeal = [&] {
        const int64_t onTable = sum([&](int s, CasinoPlayer&) { return state->GetBet(s).GetTotalBet(s).Cents(); });
        EXPECT_GT(onTable, 0);
        EXPECT_EQ(banks() + onTable + houseWon(), constant);
        ++checks;
    };
    int countChecks = 0;
    game->StartGame(0);
    for (int g = 0; g < 1000 && !HasFailure(); ++g) {
        PlayScriptedGame(BJM(10), [&] {
            // The table is left out of this sum because the bets are settled by now. Banks and
            // house alone must make up the starting amount.
            EXPECT_EQ(banks() + houseWon(), constant) << "game " << g;
            // The game's bets are booked under the count they were placed at.
            EXPECT_EQ(state->GetBetTrueCount(), countAtBets) << "game " << g;
            // Counts the games in which the true count has moved since the bets were placed. Only
            // these can tell the stored count from the current one.
            countChecks += state->GetTrueCount() != countAtBets;
        });
    }
    // Shows that the hook ran exactly once in each game, so the check at the deal was not skipped.
    EXPECT_EQ(checks, 1000);
    // Had the house won nothing at all, the sums above could hold without any money being tracked.
    EXPECT_NE(houseWon(), 0);
    // The count did move during games, so the check above meant something.
    EXPECT_GT(countChecks, 100);
    EXPECT_GT(stage.shuffleSounds, 5);
    EXPECT_TRUE(stage.replacedSeats.empty());
}

// ---- Tutorial panel and other requests --------------------------------------------------------------

TEST_F(BlackjackFlowTest, TutorialModeShowsTheBettingThenThePlayPage) {
    stage.tutorial = true;
    Human(0);
    Computer(1);
    HumanGame({C(10), C(10, SUIT_HEARTS), C(9), C(6), C(6, SUIT_HEARTS), C(7)});
    ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Action);
    // The betting page comes first and the page for playing the hand follows when the decision is
    // due. The list also shows that neither is opened twice.
    EXPECT_EQ(stage.tutorialPages, (std::vector<int>{kBlackjackTutorialBetting, kBlackjackTutorialPlay}));
    // The advice was written into the panel's strategy item.
    EXPECT_FALSE(table.texts.empty());
    // Out of tutorial mode the panel is cleared instead.
    const size_t pages = stage.tutorialPages.size();
    stage.tutorial = false;
    Play({kActionStand});
    ASSERT_EQ(stage.wait, RecordingBlackjackStage::Wait::Continue);
    game->StartGame(0);
    Run();
    EXPECT_EQ(stage.tutorialPages.size(), pages);
    EXPECT_GT(stage.tutorialClears, 0);
}

// Sets up a finished hand and calls the handler for the reaction alone. A long streak replaces the
// usual line, and a push or a bust brings no line at this point.
TEST_F(BlackjackFlowTest, ReactionsToASettledHand) {
    struct Case {
        const char* name;
        bool human;
        uint8_t result;
        // Positive for wins in a row and negative for losses. A single win or loss gets the plain
        // line, and six in a row gets the streak line.
        int streak;
        std::vector<SituationNumber> said;  // any of these; empty: nothing
        int mood;
    } cases[] = {
        {"computer wins", false, kResultWon, 1, {GENERIC_I_WIN}, 1},
        {"computer on a winning streak", false, kResultWon, 6, {GENERIC_MY_WINNING_STREAK}, 1},
        {"computer loses", false, kResultLost, -1, {GENERIC_NEGATIVE_SAD}, 2},
        {"computer on a losing streak", false, kResultLost, -6, {GENERIC_MY_LOSING_STREAK, GENERIC_HOUSE_WINNING_STREAK}, 2},
        {"human wins", true, kResultWon, 1, {GENERIC_GOOD_FOR_YOU}, 1},
        {"human loses", true, kResultLost, -1, {GENERIC_BAD_FOR_YOU}, 2},
        {"push", false, kResultPush, 0, {}, 0},
        {"bust", false, kResultBust, -1, {}, 2},
    };
    Human(0);
    Computer(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStage();
        state->ResetForNewGame();
        const int seat = c.human ? 0 : 1;
        state->GetPlayer(seat)->streak = c.streak;
        Deal(seat, {C(10), C(8)}, 0);
        // The result is written directly because no dealer plays here. The cards only make it a
        // real hand.
        state->SetHandResult(seat, 0, c.result);
        // Cleared for each case, so that a mood found afterwards comes from this reaction and not
        // from the case before.
        state->SetMood(seat, 0);
        state->SetCurPlayerIndex(seat, false);
        state->lineToSpeak = kLineReactToResult;
        state->playerToSpeak = c.human ? kSpeakerRandom : seat;
        game->HandleLineEvent(nullptr);
        EXPECT_TRUE(stage.cued);
        if (c.said.empty()) {
            EXPECT_TRUE(stage.characterLines.empty());
            continue;
        }
        ASSERT_EQ(stage.characterLines.size(), 1u);
        const SituationNumber s = stage.characterLines[0].info.situation;
        // Any of the listed lines will do, since a losing streak can be put in more than one way.
        EXPECT_NE(std::find(c.said.begin(), c.said.end(), s), c.said.end()) << s;
        EXPECT_EQ(stage.characterLines[0].info.seat, 1);
        EXPECT_EQ(state->GetMood(seat), c.mood);
    }
}

TEST_F(BlackjackFlowTest, RequestsThatSayNothingResumeAtOnce) {
    // Only a human at the table: nobody can talk about its hand.
    Human(0);
    Deal(0, {C(10), C(8)}, 0);
    state->SetHandResult(0, 0, kResultLost);
    state->SetCurPlayerIndex(0, false);
    // Each pair asks for something that leads to no line, either because nobody at the table can
    // say it or because the request has no text for that speaker.
    struct Case {
        int line, speaker;
    } cases[] = {{kLineReactToResult, kSpeakerRandom}, {13, kSpeakerDealer}, {40, 0}, {kLineResult + 1, kSpeakerRandom}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ResetStage();
        state->lineToSpeak = c.line;
        state->playerToSpeak = c.speaker;
        game->HandleLineEvent(nullptr);
        // The handler must give the cue itself here, since there is no line whose end could do it.
        EXPECT_TRUE(stage.cued);
        EXPECT_TRUE(stage.characterLines.empty());
        EXPECT_TRUE(stage.dealerLines.empty());
        EXPECT_EQ(state->lineToSpeak, kLineNone);
        // Both fields are cleared even though nothing was said, so the same request is not handled
        // again.
        EXPECT_EQ(state->playerToSpeak, -1);
    }
}
