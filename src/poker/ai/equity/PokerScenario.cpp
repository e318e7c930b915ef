/*
 * Drives a real pot from seats held in memory, one step at a time. Two numberings run side by
 * side: seats around the table, and pot indexes, which StartHand gives out to the players of the
 * hand, so it must come before dealing, blinds and betting. Blinds and actions alike run through
 * Carry, which charges the seat's bank and turns the pot's answer back into the current seat. The
 * dealer has to be set before StartHand, since the first current seat is found from it.
 */
#include "poker/ai/equity/PokerScenario.h"

#include <algorithm>
#include <vector>

#include "poker/PokerAssert.h"

namespace {

constexpr int kMaxSeats = 8;
// Hold'em's bets double from the turn, the fourth widow card.
constexpr int kWidowCardsOfTheBigBet = 4;

}  // namespace

// A count out of range is reported but clamped, so 12 gives 8 seats, the size of seats_. Entries
// past seatCount_ stay null, which is why the loops stop there.
PokerScenario::PokerScenario(int seatsAtTable) : seatCount_(std::clamp(seatsAtTable, 2, kMaxSeats)), widow_(*this, -1) {
    PokerCheck(seatsAtTable == seatCount_, "seatsAtTable>=2 && seatsAtTable<=8");
    for (int s = 0; s < seatCount_; ++s) seats_[static_cast<size_t>(s)] = std::make_unique<PokerScenarioSeat>(*this, s);
    widow_.SetPlayerType(PokerSeatView::EMPTY);
    pot_.SetTable(this);
    Play(0);
}

PokerScenarioSeat& PokerScenario::Seat(int seat) {
    if (seat == -1 || !PokerCheck(seat >= 0 && seat < seatCount_, "seat>=-1 && seat<GetNumberOfPlayersAtTable()"))
        return widow_;
    return *seats_[static_cast<size_t>(seat)];
}

void PokerScenario::Play(int ruleSet) {
    rules_.SetGameRules(ruleSet);
    // The home rule sets only come up under dealer's choice.
    master_ = ruleSet >= 0 && ruleSet <= 6 ? ruleSet : 23;
}

void PokerScenario::SetTournament(int tournament, int round, int handsLeft) {
    tournament_ = tournament < 0 ? -1 : tournament;
    tournamentRound_ = round;
    tournamentHandsLeft_ = handsLeft;
}

void PokerScenario::StartHand(std::initializer_list<int> seats) {
    for (int s = 0; s < seatCount_; ++s) {
        PokerScenarioSeat& seat = Seat(s);
        seat.SetPlayerStatus(PokerSeatView::NOTPLAYING);
        seat.SetPlayerPotIndex(-1);
        seat.RemoveAllCards();
        seat.SetCardsDrawn(-1);
        seat.SetOpenedPot(false);
    }
    for (int s : seats)
        if (PokerCheck(s >= 0 && s < seatCount_, "seat in the hand at the table"))
            Seat(s).SetPlayerStatus(PokerSeatView::ACTIVE);
    // Pot indexes follow table order, not the order of the list: seats {5, 2} give seat 2 index 0
    // and seat 5 index 1. Counting by status also makes a seat named twice count once.
    short players = 0;
    for (int s = 0; s < seatCount_; ++s) {
        if (Seat(s).GetPlayerStatus() != PokerSeatView::ACTIVE) continue;
        Seat(s).SetPlayerPotIndex(players++);
        holdemState_.ResetHoldemSeatForNewHand(s);
    }
    drawState_.ResetForNewHand();
    drawHand_.bDoneDrawYet = false;
    widow_.RemoveAllCards();
    deck_.Reset();
    pot_.Initialize(players);
    const int first = NextSeatWithStatus(dealer_, PokerSeatView::ACTIVE);
    if (first >= 0) currentPlayer_ = first;
}

void PokerScenario::GiveCards(int seat, const PokerHand& cards, bool faceUp) {
    PokerScenarioSeat& holder = Seat(seat);
    for (short i = 0; i < cards.GetSize(); ++i) {
        const PokerCard card = cards.GetCard(i);
        PokerCheck(deck_.Remove(card), "card in the deck");
        holder.AddCard(card, faceUp);
    }
}

void PokerScenario::DealHoleCards(int cardsEach) {
    for (int round = 0; round < cardsEach; ++round) {
        // Stepping before dealing gives the dealer the last card of each round: seats 1, 2, 0 with
        // dealer 0 and those three active.
        int seat = dealer_;
        for (int dealt = 0; dealt < seatCount_; ++dealt) {
            seat = (seat + 1) % seatCount_;
            if (Seat(seat).GetPlayerStatus() == PokerSeatView::ACTIVE) Seat(seat).AddCard(deck_.Deal());
        }
    }
}

void PokerScenario::DealWidow(int cards) {
    for (int i = 0; i < cards; ++i) widow_.AddCard(deck_.Deal(), true);
}

// The start seat itself is tried last, so a lone match there is still found. Adding seatCount_
// after the first remainder keeps the index from going negative when seat is below zero.
int PokerScenario::NextSeatWithStatus(int seat, int status) const {
    for (int step = 1; step <= seatCount_; ++step) {
        const int s = ((seat + step) % seatCount_ + seatCount_) % seatCount_;
        if (seats_[static_cast<size_t>(s)]->GetPlayerStatus() == status) return s;
    }
    return -1;
}

int PokerScenario::PostBlinds() {
    const int small = NextSeatWithStatus(dealer_, PokerSeatView::ACTIVE);
    if (!PokerCheck(small >= 0, "a seat in the hand")) return PokerPot::ENDOFROUND;
    const bool headsUp = pot_.GetTotalPlayers() == 2;
    StartBettingRound(small, PokerPot::MaxRaisesForRound(!headsUp));
    if (headsUp) return Carry([&] { return pot_.BlindBet(stakes.first, true); });
    const int result = Carry([&] { return pot_.BlindBet(stakes.blind, true); });
    if (result < 0) return result;
    // Worked out after the small blind is in: with a first bet of 10 and 5 needed to call, the
    // raise is 5, for 10 in all.
    return Carry([&] { return pot_.BlindRaise(stakes.first - pot_.GetChipsNeededToCall(), true); });
}

void PokerScenario::StartBettingRound(int firstSeat, short maxRaises) {
    if (firstSeat < 0) firstSeat = NextSeatWithStatus(dealer_, PokerSeatView::ACTIVE);
    const PokerSeatView* first = GetPokerPlayer(firstSeat);
    // With no active seat the lookup gets -1 and returns null, so no round opens.
    if (!first) return;
    pot_.StartBettingRound(static_cast<short>(first->GetPlayerPotIndex()), maxRaises);
    currentPlayer_ = firstSeat;
}

int PokerScenario::Act(int actionCode, int64_t chips) {
    // Three widow cards still give the first size, 10 by default; four or five give the second,
    // 20.
    if (chips <= 0) chips = widow_.GetCardCount() < kWidowCardsOfTheBigBet ? stakes.first : stakes.second;
    switch (actionCode) {
        // The fold status is set before Carry runs, because Carry moves currentPlayer_ and the
        // mark would then land on the next seat.
        case 0: Seat(currentPlayer_).SetPlayerStatus(PokerSeatView::FOLDED); return Carry([&] { return pot_.Fold(); });
        case 1: return Carry([&] { return pot_.Check(); });
        case 2: return Carry([&] { return pot_.Bet(chips); });
        case 3: return Carry([&] { return pot_.Call(); });
        case 4: return Carry([&] { return pot_.Raise(chips); });
        default: PokerCheck(false, "actionCode>=0 && actionCode<=4"); return pot_.GetCurrentPlayer();
    }
}

template <class Action>
int PokerScenario::Carry(Action action) {
    PokerScenarioSeat& actor = Seat(currentPlayer_);
    const short potIndex = static_cast<short>(actor.GetPlayerPotIndex());
    const int64_t before = pot_.GetPlayerChipsInPot(potIndex);
    const int result = action();
    // The seat pays for what it put in, as the table's executors do.
    const int64_t paid = pot_.GetPlayerChipsInPot(potIndex) - before;
    // Pot amounts are in chips and banks in dollars: with lowChip 5, a call of 10 chips takes 50.
    actor.SetBank(static_cast<int>(actor.GetBank() - paid * stakes.lowChip));
    // A negative result names no player, so the current seat stays. Without this test, -1 would
    // match a seat outside the hand, whose pot index is also -1.
    if (result >= 0) {
        const int seat = GetPlayerWithPotIndex(result);
        if (seat >= 0) currentPlayer_ = seat;
    }
    return result;
}

PokerSeatView* PokerScenario::GetPokerPlayer(int seat) {
    if (!PokerCheck(seat >= 0 && seat < seatCount_, "nPlayer>=0 && nPlayer<GetNumberOfPlayersAtTable()"))
        return nullptr;
    return seats_[static_cast<size_t>(seat)].get();
}

int PokerScenario::GetPlayerWithPotIndex(int potIndex) {
    for (int s = 0; s < seatCount_; ++s)
        if (seats_[static_cast<size_t>(s)]->GetPlayerPotIndex() == potIndex) return s;
    PokerCheck(false, "a seat with the pot index");
    return -1;
}

PokerSeatView* PokerScenario::GetPokerPlayerWithPotIndex(int potIndex) {
    const int seat = GetPlayerWithPotIndex(potIndex);
    return seat >= 0 ? seats_[static_cast<size_t>(seat)].get() : nullptr;
}

void PokerScenario::SetCurrentPlayer(int seat) {
    if (PokerCheck(seat >= 0 && seat < seatCount_, "nPlayer>=0 && nPlayer<GetNumberOfPlayersAtTable()"))
        currentPlayer_ = seat;
}

void PokerScenario::GetCasinoTournamentPosition(short seat, short& place, long& trail) {
    place = 1;
    trail = 0;
    if (!PokerCheck(seat >= 0 && seat < seatCount_, "shSeat>=0 && shSeat<GetNumberOfPlayersAtTable()")) return;
    const int own = Seat(seat).GetBank();
    bool sawOther = false;
    long largestOther = 0;
    for (int s = 0; s < seatCount_; ++s) {
        PokerScenarioSeat& other = Seat(s);
        if (s == seat || other.GetPlayerType() == PokerSeatView::EMPTY) continue;
        // Equal banks share a place. With 800 against 1000, 800 and 500 the place is 2 and the
        // trail 200; a sole leader's trail is negative.
        if (other.GetBank() > own) ++place;
        largestOther = sawOther ? std::max<long>(largestOther, other.GetBank()) : other.GetBank();
        sawOther = true;
    }
    trail = sawOther ? largestOther - own : 0;
}
