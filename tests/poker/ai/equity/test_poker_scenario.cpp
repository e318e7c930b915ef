/*
 * Drives a scripted poker table through its public calls and checks seats, deck, pot and banks
 * against results worked out by hand. Tests that play a hand start it with a list of seats, after
 * naming the dealer where order matters, because pot indexes, dealing order and the first turn
 * depend on that setup. Cards leave one shared deck for a seat or for the widow, which answers to
 * seat number -1, while actions move chips from the banks into the pot. Misuse is detected by
 * reading an assert log, with the table still usable afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PokerTestSupport.h"
#include "poker/ai/equity/PokerScenario.h"

namespace {

using pokertest::AssertLog;
using pokertest::Bytes;
using pokertest::Hand;

// Reads through Seat(), so -1 gives the widow's cards as well as 0 and up giving a player's.
std::vector<uint8_t> HandOf(PokerScenario& table, int seat) { return Bytes(table.Seat(seat).GetLogicalHand()); }

TEST(PokerScenarioTest, ANewTableIsEmptyComputerSeatsAtHoldem) {
    for (int size : {8, 7}) {
        PokerScenario table(size);
        EXPECT_EQ(table.GetNumberOfPlayersAtTable(), size);
        EXPECT_EQ(table.GetGameRules(), 0);
        EXPECT_EQ(table.GetMasterGameNumber(), 0);
        EXPECT_FALSE(table.InATournament());
        for (int s = 0; s < size; ++s) {
            PokerSeatView* seat = table.GetPokerPlayer(s);
            ASSERT_NE(seat, nullptr);
            EXPECT_EQ(seat->GetSeatNumber(), s);
            EXPECT_EQ(seat->GetPlayerType(), PokerSeatView::COMPUTER);
            EXPECT_EQ(seat->GetPlayerStatus(), PokerSeatView::NOTPLAYING);
            EXPECT_EQ(seat->GetPersonality().GetPrimaryStrategy(), 1);
            EXPECT_EQ(seat->GetMemory().GetSeatsAtTable(), size);
        }
        EXPECT_EQ(table.GetWidow()->GetSeatNumber(), -1);
        EXPECT_EQ(table.Deck().CardsLeft(), 52);
    }
}

TEST(PokerScenarioTest, StartHandSeatsTheNamedSeatsWithPotIndexesInSeatOrder) {
    PokerScenario table;
    table.SetDealer(5);
    // The seats are named out of order on purpose: indexes go by seat number, so 1, 3 and 6 get 0,
    // 1 and 2. Seat 6 acts first because it follows dealer 5, not because it is named first.
    table.StartHand({6, 1, 3});
    const int expectedIndex[] = {-1, 0, -1, 1, -1, -1, 2, -1};
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(table.Seat(s).GetPlayerPotIndex(), expectedIndex[s]) << s;
        EXPECT_EQ(table.Seat(s).GetPlayerStatus(),
                  expectedIndex[s] < 0 ? PokerSeatView::NOTPLAYING : PokerSeatView::ACTIVE)
            << s;
    }
    EXPECT_EQ(table.GetPot().GetTotalPlayers(), 3);
    EXPECT_EQ(table.GetCurrentPlayer(), 6);
    EXPECT_EQ(table.GetPlayerWithPotIndex(2), 6);
    EXPECT_EQ(table.GetPokerPlayerWithPotIndex(1), table.GetPokerPlayer(3));
}

// The table keeps the hold'em decisions' state across hands; a new hand
// marks only its own seats' evaluations stale.
TEST(PokerScenarioTest, ANewHandMarksItsSeatsEvaluationsStale) {
    PokerScenario table;
    PokerHoldemDecisionState& state = table.GetHoldemDecisionState();
    // The 3 is a marker in every slot, so the loop after StartHand can tell slots that were reset
    // to -1 from those left alone.
    for (int s = 0; s < 8; ++s) state.GetSeat(s)->widowCardsEvaluated = 3;
    table.StartHand({2, 5});
    for (int s = 0; s < 8; ++s) EXPECT_EQ(state.GetSeat(s)->widowCardsEvaluated, s == 2 || s == 5 ? -1 : 3) << s;
    // The same object must come back, so a reference taken before a hand stays good after it
    // starts.
    EXPECT_EQ(&table.GetHoldemDecisionState(), &state);
}

// The stacked deck deals one card at a time around from the seat after the
// dealer, then the board.
TEST(PokerScenarioTest, DealsAStackedDeckAroundFromTheSeatAfterTheDealer) {
    PokerScenario table;
    table.SetDealer(6);
    table.StartHand({0, 2, 7});
    // The first round gives As, Ad and Kh to seats 7, 0 and 2, the second gives them Th, 9h and
    // 2c, and the last three cards are left for the board.
    table.Deck().Stack(Hand("As Ad Kh Th 9h 2c 3c 4c 5c"));
    table.DealHoleCards(2);
    // 7 first, then 0, then 2.
    EXPECT_EQ(HandOf(table, 7), Bytes(Hand("As Th")));
    EXPECT_EQ(HandOf(table, 0), Bytes(Hand("Ad 9h")));
    EXPECT_EQ(HandOf(table, 2), Bytes(Hand("Kh 2c")));
    EXPECT_TRUE(HandOf(table, 1).empty());
    table.DealWidow(3);
    EXPECT_EQ(Bytes(table.GetWidow()->GetLogicalHand()), Bytes(Hand("3c 4c 5c")));
    EXPECT_EQ(table.Deck().CardsLeft(), 52 - 6 - 3);
    // What is left keeps suit order: clubs two to five are gone.
    EXPECT_EQ(table.Deck().Remaining().GetCard(0).GetByte(), pokertest::Card("6c").GetByte());
}

TEST(PokerScenarioTest, GivenAndDealtCardsNeverRepeat) {
    PokerScenario table;
    table.StartHand({0, 1, 2, 3, 4, 5, 6, 7});
    table.GiveCards(3, Hand("Ah Kh"));
    table.GiveCards(-1, Hand("Qh Jh Th"));
    table.Deck().Shuffle();
    // Given cards leave the deck at once, and the shuffle does not bring them back: 52 - 2 - 3 =
    // 47.
    EXPECT_EQ(table.Deck().CardsLeft(), 47);
    table.DealHoleCards(2);
    table.DealWidow(2);
    std::set<uint8_t> seen;
    int cards = 0;
    for (int s = -1; s < 8; ++s)
        for (uint8_t b : HandOf(table, s)) {
            seen.insert(b);
            ++cards;
        }
    // Two cards given to seat 3, three given to the widow, two dealt to each of eight seats, and
    // two more to the widow make 23. A repeat would leave the set smaller than this count.
    EXPECT_EQ(cards, 2 + 3 + 16 + 2);
    EXPECT_EQ(seen.size(), static_cast<size_t>(cards));
    // Dealing adds to a hand rather than filling it up to two, so seat 3 holds its two given cards
    // and two dealt ones.
    EXPECT_EQ(HandOf(table, 3).size(), 4u);
}

TEST(PokerScenarioTest, MisusedCardsAreReported) {
    PokerScenario table;
    table.StartHand({0, 1});
    AssertLog log;
    table.GiveCards(0, Hand("As"));
    table.GiveCards(1, Hand("As"));  // already given
    EXPECT_TRUE(log.Contains("card in the deck"));
    log.Clear();
    table.Deck().Stack(Hand("As"));
    EXPECT_TRUE(log.Contains("card in the deck"));
    // Only the first As left the deck; neither the refused gift nor the refused stacking cost a
    // card.
    EXPECT_EQ(table.Deck().CardsLeft(), 51);
    while (table.Deck().CardsLeft() > 0) table.Deck().Deal();
    // Clearing after the deck has run out means the lines checked below come from the one deal too
    // many.
    log.Clear();
    EXPECT_EQ(table.Deck().Deal().GetByte(), PokerCard::EmptyByte);
    EXPECT_FALSE(log.Lines().empty());
}

TEST(PokerScenarioTest, BlindsThenActionsMoveThePotAndTheBanks) {
    PokerScenario table;
    table.SetDealer(0);
    table.StartHand({0, 2, 4, 6});
    // The return value is a pot index, not a seat number. Seats 0, 2, 4 and 6 hold indexes 0 to 3.
    EXPECT_EQ(table.PostBlinds(), 3);  // pot index 3 (seat 6) after the blinds of seats 2 and 4
    EXPECT_EQ(table.GetCurrentPlayer(), 6);
    PokerPot& pot = table.GetPot();
    EXPECT_EQ(pot.GetTotalChipsInPot(), 15);
    EXPECT_EQ(pot.GetChipsNeededToCall(), 10);
    EXPECT_EQ(table.Seat(2).GetBank(), 995);
    EXPECT_EQ(table.Seat(4).GetBank(), 990);
    EXPECT_EQ(pot.GetRaisesLeft(), 3);  // four in a blind round, one taken by the big blind

    // Seat 6 pays the 10 to call and 10 more, so its bank goes from 1000 to 980.
    table.Act(4);  // seat 6 raises 10
    EXPECT_EQ(table.Seat(6).GetBank(), 980);
    EXPECT_EQ(table.GetCurrentPlayer(), 0);
    table.Act(0);  // seat 0 folds
    EXPECT_EQ(table.Seat(0).GetPlayerStatus(), PokerSeatView::FOLDED);
    EXPECT_EQ(table.GetCurrentPlayer(), 2);
    // Seat 2 adds 15 to its blind of 5 and seat 4 adds 10 to its blind of 10. With three seats in
    // for 20 each, the pot is 60 and the round closes.
    table.Act(3);
    table.Act(3);
    EXPECT_EQ(table.Seat(2).GetBank(), 980);
    EXPECT_EQ(pot.GetTotalChipsInPot(), 60);
    EXPECT_FALSE(pot.IsBettingRoundInProgress());

    // The turn's bets are the second size.
    table.DealWidow(4);
    // The fourth board card is dealt before the round starts, and the bet that follows is 20
    // instead of 10.
    table.StartBettingRound();
    EXPECT_EQ(table.GetCurrentPlayer(), 2);
    table.Act(2);
    EXPECT_EQ(table.Seat(2).GetBank(), 960);
    EXPECT_EQ(pot.GetChipsNeededToCall(), 20);
    // The argument is a pot index: 1 is seat 2, which has just bet.
    EXPECT_EQ(pot.GetBetsOrRaisesThisRound(1), 1);
}

TEST(PokerScenarioTest, HeadsUpTheFirstSeatPostsOneBlindOfTheFirstBet) {
    PokerScenario table;
    table.SetDealer(3);
    table.StartHand({3, 5});
    // Seat 5 follows the dealer and posts 10, so the turn passes to seat 3, whose pot index is 0.
    EXPECT_EQ(table.PostBlinds(), 0);
    EXPECT_EQ(table.GetCurrentPlayer(), 3);
    EXPECT_EQ(table.Seat(5).GetBank(), 990);
    EXPECT_EQ(table.GetPot().GetChipsNeededToCall(), 10);
    EXPECT_EQ(table.GetPot().GetRaisesLeft(), 3);
}

TEST(PokerScenarioTest, TournamentStandingComesFromTheBanks) {
    PokerScenario table(7);
    table.SetTournament(0, 2, 12);
    EXPECT_TRUE(table.InATournament());
    EXPECT_EQ(table.GetTournamentRound(), 2);
    EXPECT_EQ(table.GetTournamentHandsLeft(), 12);
    const int banks[] = {500, 1500, 900, 1500, 200, 1000, 1000};
    for (int s = 0; s < 7; ++s) table.Seat(s).SetBank(banks[s]);
    table.Seat(4).SetPlayerType(PokerSeatView::EMPTY);
    struct Case {
        short seat, place;
        long trail;
    };
    // Place is one more than the number of larger banks, so equal banks share a place: seat 5 has
    // two seats at 1500 ahead and is third. The trail is the gap to the largest bank, such as 1500
    // - 900 = 600 for seat 2.
    for (Case c : {Case{1, 1, 0}, Case{0, 6, 1000}, Case{5, 3, 500}, Case{2, 5, 600}}) {
        short place = 0;
        long trail = 0;
        table.GetCasinoTournamentPosition(c.seat, place, trail);
        EXPECT_EQ(place, c.place) << c.seat;
        EXPECT_EQ(trail, c.trail) << c.seat;
    }
    table.Seat(3).SetBank(1200);
    short place = 0;
    long trail = 0;
    table.GetCasinoTournamentPosition(1, place, trail);
    // For a sole leader the gap runs to the best rival and turns negative: 1200 - 1500 = -300.
    EXPECT_EQ(trail, -300);  // leads
    table.SetTournament(-1);
    EXPECT_FALSE(table.InATournament());
    EXPECT_EQ(table.GetTournamentRound(), 0);
}

TEST(PokerScenarioTest, SeatCardsReadTheWayEachGameSeesThem) {
    PokerScenario table;
    PokerScenarioSeat& seat = table.Seat(4);
    seat.AddCard(pokertest::Card("3h"));
    seat.AddCard(pokertest::Card("Qs"));
    // The second argument deals the card face up; without it the card counts as a hole card, even
    // when it arrives last, as 2c does.
    seat.AddCard(pokertest::Card("9d"), true);
    seat.AddCard(pokertest::Card("Kc"), true);
    seat.AddCard(pokertest::Card("2c"));
    EXPECT_EQ(Bytes(seat.GetLogicalHand()), Bytes(Hand("3h Qs 9d Kc 2c")));
    EXPECT_EQ(Bytes(seat.GetLogicalStudHandShowing()), Bytes(Hand("9d Kc")));
    EXPECT_EQ(Bytes(seat.GetLogicalStudHandHoleCards()), Bytes(Hand("3h Qs 2c")));
    // Threes and nines read as wild cards here, while every card keeps its place in the hand.
    EXPECT_EQ(Bytes(seat.GetLogicalBaseballHand()), Bytes(Hand("W Qs W Kc 2c")));
    EXPECT_EQ(Bytes(seat.GetLogicalBaseballHandShowing()), Bytes(Hand("W Kc")));
    // The queen of spades turns wild in this reading, and the three and the nine are natural
    // again.
    EXPECT_EQ(Bytes(seat.GetLogicalBitchWildHand()), Bytes(Hand("3h W 9d Kc 2c")));

    // Home-game boards turn in deal order; the criss-cross lines share the centre, dealt last.
    PokerScenarioSeat& widow = table.Seat(-1);
    widow.AddCard(pokertest::Card("2d"), true);
    widow.AddCard(pokertest::Card("3d"), true);
    widow.AddCard(pokertest::Card("4d"), true);
    widow.AddCard(pokertest::Card("5d"), true);
    EXPECT_EQ(Bytes(widow.GetLogicalPartialCincinnatiWidow(2)), Bytes(Hand("2d 3d")));
    EXPECT_EQ(Bytes(widow.GetLogicalPartialCincinnatiWidow(4)), Bytes(Hand("2d 3d 4d 5d")));
    widow.AddCard(pokertest::Card("6d"), true);
    // True picks the second and fourth cards, false the first and third, and the fifth joins
    // either line. With three cards turned there is no centre yet, so the false line has two.
    EXPECT_EQ(Bytes(widow.GetLogicalCrissCrossWidow(true, 5)), Bytes(Hand("3d 5d 6d")));
    EXPECT_EQ(Bytes(widow.GetLogicalCrissCrossWidow(false, 5)), Bytes(Hand("2d 4d 6d")));
    EXPECT_EQ(Bytes(widow.GetLogicalCrissCrossWidow(false, 3)), Bytes(Hand("2d 4d")));
}

TEST(PokerScenarioTest, SeatsOutsideTheTableAreReported) {
    PokerScenario table(7);
    AssertLog log;
    EXPECT_EQ(table.GetPokerPlayer(7), nullptr);
    EXPECT_EQ(table.GetPokerPlayer(-1), nullptr);
    EXPECT_EQ(&table.Seat(7), table.GetWidow());
    table.SetCurrentPlayer(3);
    table.SetCurrentPlayer(9);
    EXPECT_EQ(table.GetCurrentPlayer(), 3);
    EXPECT_EQ(table.GetPlayerWithPotIndex(0), -1);  // nobody in a hand yet
    // One line for each misuse above: two bad lookups, Seat(7), turn 9 and the pot index nobody
    // holds. The valid turn 3 adds none.
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST(PokerScenarioTest, HomeRuleSetsPlayUnderDealersChoice) {
    PokerScenario table;
    table.Play(6);
    EXPECT_EQ(table.GetMasterGameNumber(), 6);
    EXPECT_EQ(table.GetGameRules(), 6);
    // Rule set 6 is its own master game, but 12 is reported under master game 23 while the rules
    // still read 12.
    table.Play(12);
    EXPECT_EQ(table.GetMasterGameNumber(), 23);
    EXPECT_EQ(table.GetGameRules(), 12);
}

}  // namespace
