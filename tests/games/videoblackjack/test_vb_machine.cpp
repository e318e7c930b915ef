// The video blackjack machine: every settlement row on stacked decks, the
// money rules in cents, one settlement a game, the deck, the demonstration
// game, and no command while an animation runs.

#include "support/guide_text.h"
#include "test_vb_machine_support.h"

namespace {

// Adds nothing to the fixture beyond a suite name for these tests. A test that walks a table drops
// the machine and empties the players before each case, so no meter, bank or half-played hand
// carries over to the next.
class VBMachineTest : public VBMachineFixture {};

// One stacked game and what it must leave behind. Payouts can land in two places, whole credits on
// the meter and cents in the bank, so both are checked.
struct SettleCase {
    const char* name;
    int type;          // 0 Classic, 1 Super
    // The first four cards go to the player, the dealer's hole, the player and the dealer's up
    // card; the rest are drawn as the game asks for them. In "AS 9C KD 7H" the player holds A-K
    // against a hole 9 and a 7 up.
    const char* deck;  // deal order
    int credits;       // bet
    // Pressed in order after the deal: h hit, s stand, d double, p split, y and n the insurance
    // answer. A key with no use at that moment must change nothing, as the y in the row without a
    // question shows.
    const char* keys;
    int creditsAfter;  // from a meter of 100
    int bankCents;     // bank change
};

TEST_F(VBMachineTest, SettlesEveryResultOnStackedDecks) {
    // Worked rows: a blackjack on 3 credits leaves 97 on the meter, then 3 back and 4.5 won make
    // 104 and 50 cents in the bank. Split eights stand on 11 and 18 against 17, so one stake lost
    // and one won give 100. Split aces that make 21 and 17 against 17 win one stake and push the
    // other, 105; paid as a blackjack the 21 would bring more.
    const SettleCase table[] = {
        {"blackjack, odd stake", 0, "AS 9C KD 7H", 3, "", 104, 50},
        {"blackjack, even stake", 0, "AS 9C KD 7H", 4, "", 106, 0},
        {"win", 0, "10S 7C 9D 10H", 5, "s", 105, 0},
        {"lose", 0, "10S 9C 8D 10H", 5, "s", 95, 0},
        {"push", 0, "10S 8C 8D 10H", 5, "s", 100, 0},
        {"bust: the dealer only turns", 0, "10S 7C 6D 10H KC 4C", 5, "h", 95, 0},
        {"dealer bust", 0, "10S 6C 8D 10H 9C", 5, "s", 105, 0},
        {"dealer stands on soft 17", 0, "10S AC 8D 6H 4C", 5, "s", 105, 0},
        {"double down wins twice the stake", 0, "5S 7C 6D 10H 10C", 5, "d", 110, 0},
        {"double down loses twice the stake", 0, "5S 9C 6D 10H 2C", 5, "d", 90, 0},
        {"six cards beat a higher total", 0, "2S 10C 3D 7H 2C 2H 3S 2D", 5, "hhhhs", 105, 0},
        {"six cards lose to a dealer 21", 0, "2S 10C 3D 5H 2C 2H 3S 2D 6C", 5, "hhhhs", 95, 0},
        {"six-card 21 pushes a dealer 21", 0, "2S 10C 3D 5H 2C 2H 3S 9D 6C", 5, "hhhh", 100, 0},
        {"Super 7-7-7 pays 2 for 1", 1, "7S 10C 7D 8H 7C", 5, "h", 110, 0},
        {"Classic 7-7-7 is a 21", 0, "7S 10C 7D 8H 7C", 5, "h", 105, 0},
        {"Super suited 6-7-8", 1, "6H 10C 7H 8S 8H", 5, "h", 110, 0},
        {"Super mixed 6-7-8 is a 21", 1, "6H 10C 7C 8S 8H", 5, "h", 105, 0},
        {"Super five-card 21", 1, "2S 10C 3D 8H 4C 5D 7S", 5, "hhh", 110, 0},
        {"Super six-card 21 wins as six cards", 1, "2S 10C 3D 8H 2C 4H 3S 7D", 5, "hhhh", 105, 0},
        {"insured against a dealer blackjack nets zero", 0, "10S KC 8D AH", 5, "y", 100, 0},
        {"uninsured against a dealer blackjack", 0, "10S KC 8D AH", 5, "n", 95, 0},
        {"insurance lost", 0, "10S 9C 8D AH", 5, "ys", 95, -250},
        {"blackjack against an ace: paid at once", 0, "AS 9C KD AH", 5, "", 107, 50},
        {"both blackjacks push", 0, "AS KC KD AH", 5, "", 100, 0},
        {"dealer blackjack under a ten: no question", 0, "10S AC 8D KH", 5, "y", 95, 0},
        {"split eights", 0, "8S 10C 8D 7H 3C 10D", 5, "pss", 100, 0},
        {"split aces get one card each", 0, "AS 10C AD 7H KC 9D", 5, "p", 110, 0},
        {"split 21 pays 1 to 1", 0, "AS 10C AD 7H KC 6D", 5, "p", 105, 0},
        {"double after a split", 0, "8S 10C 8D 7H 3C 10S 10D", 5, "pds", 115, 0},
        {"both split hands bust", 0, "8S 10C 8D 7H 6C 10S 6D 10D", 5, "phh", 90, 0},
        {"split hand 1 busts, hand 2 plays on", 0, "8S 10C 8D 7H 6C 10S KD 9C", 5, "phs", 100, 0},
        {"a king and a queen split", 0, "KS 10C QD 7H 9C 8D", 5, "pss", 110, 0},
        {"Super does not split", 1, "8S 10C 8D 7H 3C", 5, "ps", 95, 0},
    };
    // The type is set after the old machine is dropped and before the next Machine() call, so the
    // new game is played under that row's rules. The bank is read just before the play, which
    // makes bankCents a change and not a balance.
    for (const SettleCase& c : table) {
        SCOPED_TRACE(c.name);
        machine.reset();
        players.clear();
        Human(0, M(1000));
        seam.machineId = c.type;
        Machine().SetCredits(100);
        Deck(c.deck);
        const Money bank = Bank();
        Play(c.credits, c.keys);
        EXPECT_TRUE(Machine().IsGameSettled());
        EXPECT_EQ(Machine().GetCredits(), c.creditsAfter);
        // A settled game must also clear the bet, or the stake would still stand after being paid
        // or lost.
        EXPECT_EQ(Machine().GetCreditsBet(), 0);
        EXPECT_EQ((Bank() - bank).Cents(), c.bankCents);
    }
}

// The pays the players' guide prints are what the machines settle: each
// hand below is dealt from a stacked deck and played as keyed.
TEST_F(VBMachineTest, ThePrintedPaysAreSettlements) {
    // The ratios are read out of the guide's own sentences and fed into the expected meters, so a
    // change to either the printed pays or the machine's settlement fails here. Rewording those
    // sentences breaks the patterns too.
    const std::string guide = guide_text::GuideSection(guide_text::PlayersGuide(), "The video blackjack page");
    const std::vector<std::string> main = guide_text::Captures(
        guide, R"(Blackjack pays (\d+) to (\d+), insurance (\d+) to (\d+), six cards without a bust win unless the )"
               R"(dealer has 21)");
    const std::vector<std::string> super =
        guide_text::Captures(guide, R"(Super never splits but pays (\d+) to (\d+) on a five-card 21, 7-7-7 and a )"
                                    R"(suited 6-7-8)");
    // The ratios below index these captures, so the test has to stop here when a sentence was not
    // found.
    ASSERT_EQ(main.size(), 4u);
    ASSERT_EQ(super.size(), 2u);
    // Turns a printed "3 to 2" into 1.5, the win per credit staked.
    const auto ratio = [](const std::string& n, const std::string& d) { return std::stod(n) / std::stod(d); };
    const double blackjack = ratio(main[0], main[1]), insurance = ratio(main[2], main[3]);
    const double bonus = ratio(super[0], super[1]);
    // Blackjack and insurance are bet at 4 credits, an even stake, so no half credit goes to the
    // bank and the meter alone shows the pay. At 3 to 2 the blackjack gives 100 + 4 * 1.5 = 106.
    // The insurance on 4 credits is worth 2, hence the 2 * insurance added after the lost stake.
    const struct {
        const char* name;
        int type;
        const char* deck;
        int credits;
        const char* keys;
        double creditsAfter;
    } table[] = {
        {"blackjack", 0, "AS 9C KD 7H", 4, "", 100 + 4 * blackjack},
        {"insured against a dealer blackjack", 0, "10S KC 8D AH", 4, "y", 100 - 4 + 2 * insurance},
        {"six cards", 0, "2S 10C 3D 7H 2C 2H 3S 2D", 5, "hhhhs", 105},
        {"six cards against a dealer 21", 0, "2S 10C 3D 5H 2C 2H 3S 2D 6C", 5, "hhhhs", 95},
        {"Super five-card 21", 1, "2S 10C 3D 8H 4C 5D 7S", 5, "hhh", 100 + 5 * bonus},
        {"Super 7-7-7", 1, "7S 10C 7D 8H 7C", 5, "h", 100 + 5 * bonus},
        {"Super suited 6-7-8", 1, "6H 10C 7H 8S 8H", 5, "h", 100 + 5 * bonus},
        {"Super does not split", 1, "8S 10C 8D 7H 3C", 5, "ps", 95},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        machine.reset();
        players.clear();
        Human(0, M(1000));
        seam.machineId = c.type;
        Machine().SetCredits(100);
        Deck(c.deck);
        Play(c.credits, c.keys);
        EXPECT_DOUBLE_EQ(Machine().GetCredits(), c.creditsAfter);
    }
}

// At 5c and 25c a credit the half cent is rounded up, in the player's favour.
TEST_F(VBMachineTest, BlackjackOfThreeCreditsPaysHalfACreditIntoTheBank) {
    // Half a credit in cents for each denomination index: at index 0 a credit is 5 cents, so 2.5
    // becomes 3; at index 2 it is 25 cents, so 12.5 becomes 13; at index 8 it is $100, so the half
    // is 5000 cents.
    const struct {
        int denomination;
        int bankCents;
    } table[] = {{0, 3}, {1, 5}, {2, 13}, {3, 50}, {4, 250}, {6, 1250}, {8, 5000}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.denomination);
        machine.reset();
        players.clear();
        Human(0, M(100000));
        seam.machineValue = c.denomination;
        Machine().SetCredits(10);
        Deck("AS 9C KD 7H");
        const Money bank = Bank();
        Play(3, "");
        // The 7 is the stake of 3 plus the 4 whole credits of a 4.5 credit win; the remaining half
        // is what the bank check looks for.
        EXPECT_EQ(Machine().GetCredits(), 10 - 3 + 7);
        EXPECT_EQ((Bank() - bank).Cents(), c.bankCents);
    }
}

TEST_F(VBMachineTest, MoneyIsCoveredInCentsNotWholeDollars) {
    // $1 a credit: 99 cents buys no credit, a dollar does.
    Human(0, M(0, 99));
    EXPECT_FALSE(Machine().PlayerCanBet());
    EXPECT_TRUE(Machine().PlayerOutOfMoney());
    players.clear();
    Human(0, M(1));
    EXPECT_TRUE(Machine().PlayerCanBet());

    // A 5-credit stake again: $4.99 in the bank is not enough, $5.00 is.
    for (int cents : {499, 500}) {
        // The meter holds just the 5 credits that are bet, so after the deal it is empty and a
        // second stake has to come from the bank. At $1 a credit that is 500 cents, and 499 must
        // refuse both the double and the split.
        machine.reset();
        players.clear();
        Human(0, MoneyFromCents(cents));
        Machine().SetCredits(5);
        Deck("8S 10C 8D 7H");
        Play(5, "");
        EXPECT_EQ(Machine().PlayerCanDouble(), cents >= 500) << cents;
        EXPECT_EQ(Machine().PlayerCanSplit(), cents >= 500) << cents;
        const Money before = Bank();
        Machine().Double();
        EXPECT_EQ(Machine().GetHandBet(1), cents >= 500 ? 10 : 5);
        // A refused double may not take part of the stake: the bank has to be exactly as it was.
        if (cents < 500) { EXPECT_EQ(Bank(), before); }
    }

    // Insurance on 5 credits costs $2.50 from the bank only.
    for (int cents : {249, 250}) {
        // The meter still has 95 credits here, yet 249 cents in the bank is too little: credits do
        // not count towards insurance. The offer is recorded in both cases, though the question
        // opens just in the one the bank can pay for.
        machine.reset();
        players.clear();
        Human(0, MoneyFromCents(cents));
        Machine().SetCredits(100);
        Deck("10S 9C 8D AH");
        Play(5, "");
        EXPECT_EQ(Machine().IsInsuranceQuestionOpen(), cents >= 250) << cents;
        EXPECT_TRUE(Machine().WasInsuranceOffered());
    }
}

// The bet grows by one stake at each step: 5 at the deal, 10 after the split, 15 after the double.
// The double belongs to hand 1 alone, so hand 2 stays at 5.
TEST_F(VBMachineTest, DoubleAfterASplitAddsOneStakeToTheBet) {
    Human(0, M(1000));
    Machine().SetCredits(100);
    Deck("8S 10C 8D 7H 3C 10S 10D");
    Play(5, "p");
    EXPECT_EQ(Machine().GetCreditsBet(), 10);
    Play(0, "d");
    EXPECT_EQ(Machine().GetCreditsBet(), 15);
    EXPECT_EQ(Machine().GetHandBet(1), 10);
    EXPECT_EQ(Machine().GetHandBet(2), 5);
}

TEST_F(VBMachineTest, EachGameIsSettledOnce) {
    // No money for insurance, an ace up and a dealer blackjack: declined for
    // the player and settled once, with or without a player blackjack.
    const struct {
        const char* deck;
        int creditsAfter;
    } table[] = {{"10S KC 8D AH", 0}, {"AS KC KD AH", 5}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.deck);
        machine.reset();
        players.clear();
        screen.calls.clear();
        Human(0, M(0));
        Machine().SetCredits(5);
        Deck(c.deck);
        // The keys arrive after the game has already ended by itself. None of them may settle it
        // again: a second settlement would show as another "aftergame" call, and in the push as a
        // second return of the 5 credits.
        Play(5, "yns");
        EXPECT_EQ(screen.Count("aftergame"), 1);
        EXPECT_EQ(screen.Count("insurance"), 0);
        EXPECT_EQ(Machine().GetCredits(), c.creditsAfter);
        EXPECT_EQ(Bank(), M(0));
    }
}

TEST_F(VBMachineTest, NoCommandIsTakenWhileAnAnimationRuns) {
    Human(0, M(1000));
    VBRoomScript script;
    host.script = &script;
    // With the speed at 1 the deal stays unfinished until script.Run() is called at speed 0. The
    // stake has already left the meter, but no card has reached the player, which is why the hand
    // size is 0 and the credits 95.
    host.speed = 1;  // the clock stands still: the animation waits
    Machine().SetCredits(100);
    Deck("8S 10C 8D 7H 3C 10D");
    Play(5, "");
    ASSERT_TRUE(Machine().IsScriptRunning());
    Play(0, "hsdp");
    for (int button : {kVBButtonBetOne, kVBButtonBetMax, kVBButtonCashOut, kVBButtonInsertMoney})
        Machine().DoClick(button);
    EXPECT_EQ(Machine().GetHandSize(1), 0);
    EXPECT_EQ(Machine().GetCredits(), 95);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "credit"), 0);

    // The deal goes on; the split's animation refuses hit, stand and double
    // on the half-split hands.
    host.speed = 0;
    // Finishes the deal at speed 0. The speed then goes back to 1 before the split, so that its
    // animation is caught midway as well.
    script.Run();
    ASSERT_FALSE(Machine().IsScriptRunning());
    host.speed = 1;
    Play(0, "p");
    ASSERT_TRUE(Machine().IsScriptRunning());
    Play(0, "hsd");
    // A hit let through would show as a third card, a double as a bet of 15, and a stand as a
    // second card on hand 2, which draws its card when play moves on to it. The sizes 2 and 1
    // after the animation rule these out.
    EXPECT_EQ(Machine().GetHandSize(1), 2);
    EXPECT_EQ(Machine().GetCreditsBet(), 10);
    host.speed = 0;
    script.Run();
    EXPECT_FALSE(Machine().IsScriptRunning());
    EXPECT_EQ(Machine().GetHandSize(1), 2);
    EXPECT_EQ(Machine().GetHandSize(2), 1);
    EXPECT_EQ(screen.Count("script on"), screen.Count("script off"));
    Play(0, "ss");
    script.Run();
    EXPECT_TRUE(Machine().IsGameSettled());
    // Hand 1 stands on 11 and loses to 17, hand 2 draws a 10 and wins with 18, so the meter is
    // back at 100.
    EXPECT_EQ(Machine().GetCredits(), 100);
}

TEST_F(VBMachineTest, CashingOutPlaysItsSoundOnce) {
    Human(0, M(1000));
    Machine().SetCredits(40);
    Machine().DoClick(kVBButtonCashOut);
    EXPECT_EQ(host.CountSound(kVBSoundCashOut), 1);
    EXPECT_EQ(screen.Count("cashout"), 1);
    EXPECT_EQ(Bank(), M(1040));
    EXPECT_EQ(Machine().GetCredits(), 0);
}

TEST_F(VBMachineTest, BetOneFiveTimesDealsAndBetMaxDealsAtOnce) {
    Human(0, M(1000));
    Machine().SetCredits(100);
    for (int i = 0; i < 4; ++i) Machine().DoClick(kVBButtonBetOne);
    EXPECT_FALSE(Machine().IsGameInProgress());
    EXPECT_EQ(Machine().GetCreditsBet(), 4);
    Machine().DoClick(kVBButtonBetOne);
    EXPECT_TRUE(Machine().IsGameInProgress());
    EXPECT_EQ(Machine().GetHandBet(1), 5);

    // The player is kept, so the bank is still $1000 when the new machine takes the missing three
    // credits from it.
    machine.reset();
    Machine().SetCredits(2);
    Machine().DoClick(kVBButtonBetMax);
    EXPECT_TRUE(Machine().IsGameInProgress());
    EXPECT_EQ(Machine().GetHandBet(1), 5);  // two from the meter, three from the bank
    EXPECT_EQ(Bank(), M(997));
}

TEST_F(VBMachineTest, ReshufflesOnlyAfterTwentyNineCards) {
    Human(0, M(100000));
    Machine().SetCredits(1000);
    int games = 0;
    bool reshuffled = false;
    // The cards are not stacked, so the number of games varies. Each uses at least four cards, so
    // the limit is passed within eight games; the cap of 20 just keeps a machine that never
    // reshuffles from looping for ever.
    while (!reshuffled && games < 20) {
        const int before = Machine().GetCardsDealt();
        Play(5, "nss");
        ++games;
        const int used = Machine().GetHandSize(0) + Machine().GetHandSize(1) + Machine().GetHandSize(2);
        // The count of dealt cards equals this game's own cards only when it started from zero,
        // that is after a shuffle. Otherwise it also includes the cards of earlier games.
        if (Machine().GetCardsDealt() == used) {
            // The first game deals from the shuffle made at the start.
            if (games > 1) { EXPECT_GT(before, kVBReshuffleAfter) << games; }
            reshuffled = games > 1;
        } else {
            EXPECT_LE(before, kVBReshuffleAfter) << games;
        }
    }
    EXPECT_TRUE(reshuffled);
}

TEST_F(VBMachineTest, DemonstrationGameMovesNoMoneyAndDrawsToSeventeen) {
    Human(0, M(1000));
    Machine().SetCredits(7);
    // Repeated because the cards are random. The hand may stop below 17 only when it is full, and
    // the dealt count is back at 0 each time, so the demonstration uses up nothing of the deck for
    // the first paid game.
    for (int i = 0; i < 20; ++i) {
        Machine().InitialDeal();
        const int total = Machine().GetScore(1);
        EXPECT_TRUE(total >= 17 || Machine().GetHandSize(1) == VB_MAX_CARDS_PER_HAND) << total;
        EXPECT_EQ(Machine().GetCardsDealt(), 0);
    }
    EXPECT_EQ(Machine().GetCredits(), 7);
    EXPECT_EQ(Bank(), M(1000));
    EXPECT_FALSE(Machine().IsGameInProgress());
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(VBMachineTest, StackedKeysDealTheirCardsAndACardNamedTwiceIsRefused) {
    Human(0, M(1000));
    // Unlike Deck(), which takes one list in deal order, the keys list each side's cards
    // separately: Hand0 is the player's and Hand1 the dealer's, hole card first. The player's
    // third card, 3C, is what the hit draws.
    Keys("VideoBlackjackHand0=8S 8D 3C\nVideoBlackjackHand1=10C 6H\n");
    Machine().SetCredits(100);
    Play(5, "");
    EXPECT_EQ(Machine().GetCard(1, 0), VBCard("8S"));
    EXPECT_EQ(Machine().GetCard(1, 1), VBCard("8D"));
    EXPECT_EQ(Machine().GetCard(0, 0), VBCard("10C"));
    EXPECT_EQ(Machine().GetUpCard(), VBCard("6H"));
    Play(0, "h");
    EXPECT_EQ(Machine().GetCard(1, 2), VBCard("3C"));

    LogCapture log;
    Keys("VideoBlackjackHand0=8S 8D\nVideoBlackjackHand1=8S 6H\n");
    Machine().Shuffle();
    EXPECT_NE(log.text.find("name a card twice"), std::string::npos);
    std::vector<CardValue> cards;
    for (int i = 0; i < Machine().GetDeck().GetNumCards(); ++i) cards.push_back(Machine().GetDeck().GetCard(i));
    // Sorting puts equal cards side by side, so adjacent_find reports a duplicate. The refused
    // keys must leave a full deck of 52 different cards.
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(cards.size(), 52u);
    EXPECT_EQ(std::adjacent_find(cards.begin(), cards.end()), cards.end());
}

TEST_F(VBMachineTest, HandRulesAndTotals) {
    Human(0, M(1000));
    Machine().SetCredits(100);
    Deck("AS 5C AD 6H 9C");
    Play(5, "");
    // One ace counts 11 and the other 1, which makes 12; with both at 1 the lowest total is 2. The
    // 9 then gives 11 + 1 + 9 = 21, but in three cards, so it is no instant blackjack.
    EXPECT_EQ(Machine().GetScore(1), 12);
    EXPECT_EQ(Machine().GetLowestScore(1), 2);
    EXPECT_TRUE(Machine().IsSoft(1));
    EXPECT_EQ(Machine().GetScore(0, false), 6);  // the hole card hidden
    EXPECT_EQ(Machine().GetScore(0), 11);
    EXPECT_TRUE(Machine().HasPair(1));
    EXPECT_TRUE(Machine().SplitPossible());
    Play(0, "h");
    EXPECT_EQ(Machine().GetScore(1), 21);  // A A 9 stands by itself
    EXPECT_FALSE(Machine().InstantBlackjack(1));
}

}  // namespace
