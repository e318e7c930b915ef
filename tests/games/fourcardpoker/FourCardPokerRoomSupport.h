#pragma once
// Four Card Poker's room on the stud round driver: the kernel's settlement
// for the ledger, the advice for the scripted human, who stakes the play
// circle before playing and throws a card away in the discard panel, and
// the game's numbers.

#include <algorithm>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "FourCardPokerTestCards.h"
#include "StudRoundDriver.h"
#include "games/fourcardpoker/FourCardPokerDiscardDialog.h"
#include "games/fourcardpoker/FourCardPokerGlobals.h"
#include "games/fourcardpoker/FourCardPokerRoom.h"
#include "games/fourcardpoker/FourCardPokerRoomInterface.h"
#include "games/fourcardpoker/FourCardPokerRules.h"
#include "games/fourcardpoker/FourCardPokerSetup.h"
#include "games/fourcardpoker/FourCardPokerState.h"

class FcpRoomFixture : public StudRoomRoundDriver {
protected:
    FcpRoomFixture()
        : StudRoomRoundDriver(FourCardPokerSetup(), [] { return std::make_unique<FourCardPokerRoomInterface>(); }) {}

    // The play bet of a seat that played, by who it is.
    Money PlayStake(int seat, const StudLedgerSeat& f) {
        if (f.folded) return Money{0, 0};
        if (Seat(seat) && Seat(seat)->IsHuman()) return Money{humanPlayAntes * f.stake[kFourCardPokerAnteBet].dollars, 0};
        return FourCardPokerPlaysThreeAntes(f.hand, kFourCardPokerSeatCards)
                   ? Money{kFourCardPokerMaxPlayAntes * f.stake[kFourCardPokerAnteBet].dollars, 0}
                   : f.stake[kFourCardPokerAnteBet];
    }
    int SeatOf(const StudLedgerSeat& seat) const {
        for (int s = 0; s < kStudSeats; ++s)
            if (&ledger[s] == &seat) return s;
        return -1;
    }
    FourCardPokerSettlement Settle(const StudLedgerSeat& f, const CardValue* dealer) {
        FourCardPokerStakes stakes;
        stakes.ante = f.stake[kFourCardPokerAnteBet];
        stakes.acesUp = f.stake[kFourCardPokerAcesUpBet];
        stakes.play = PlayStake(SeatOf(f), f);
        return SettleFourCardPokerSeat(f.hand, kFourCardPokerSeatCards, dealer, kFourCardPokerDealerCards, stakes,
                                       f.folded);
    }
    Money SettledBankChange(const StudLedgerSeat& f, const CardValue* dealer) override {
        return Settle(f, dealer).toBank - PlayStake(SeatOf(f), f);
    }
    Money SettledNetChange(const StudLedgerSeat& f, const CardValue* dealer) override {
        return Settle(f, dealer).net;
    }
    int Advice(int seat) override {
        return FourCardPokerShouldFold(State().GetHand(seat), kFourCardPokerSeatCards) ? kFourCardPokerFold
                                                                                       : kFourCardPokerPlay;
    }

    // The human stakes its play bet before playing and, in the discard
    // panel, throws away `discard` (-1: the card its best four leaves out).
    bool PlayHumansPart(const StudHumanPlan& plan) override {
        if (FourCardPokerDiscardDialog* d = Discard()) {
            const int seat = State().GetCurPlayerIndex();
            int index = discard;
            if (index < 0) {
                CardValue best[kFourCardPokerBestCards];
                FcpState().GetBestFour(seat, best);
                index = FindDiscard(State().GetHand(seat), kFourCardPokerSeatCards, best, kFourCardPokerBestCards);
            }
            if (CardButton* b = d->GetCardButton(index)) b->DoClick();
            d->DoOKButton();
            return true;
        }
        const int decider = HumanToDecide();
        if (decider != -1) {
            int choice = plan.choose ? plan.choose(decider) : -1;
            if (choice < 0) choice = Advice(decider);
            if (choice == kFourCardPokerPlay && !State().PlacedBet(decider, kFourCardPokerPlayBet))
                Stake(decider, kFourCardPokerPlayBet, humanPlayAntes * State().GetStake(decider, kFourCardPokerAnteBet).dollars);
            ActionDialog()->DoClick(choice);
            return true;
        }
        return StudRoomRoundDriver::PlayHumansPart(plan);
    }

    static StudHumanPlan FcpPlan(int ante, int acesUp = 0) {
        StudHumanPlan plan;
        plan.dollars[kFourCardPokerAnteBet] = ante;
        plan.dollars[kFourCardPokerAcesUpBet] = acesUp;
        return plan;
    }
    FourCardPokerState& FcpState() { return static_cast<FourCardPokerState&>(State()); }
    FourCardPokerRoom& FcpRoom() { return static_cast<FourCardPokerRoom&>(Room()); }
    FourCardPokerDiscardDialog* Discard() { return RoomPtr() ? FcpRoom().GetDiscardDialog() : nullptr; }
    // Stacks the deck so these cards come next, in this order.
    void StackDeck(const char* cards) {
        LogicalDeck& deck = State().GetDeck();
        int position = deck.GetTopCardIndex();
        const size_t n = std::strlen(cards) / 2;
        for (size_t i = 0; i < n; i += 6) {
            const auto part = FcpHand(std::string(cards + 2 * i, std::min<size_t>(12, 2 * (n - i))).c_str());
            for (size_t k = 0; k < 6 && i + k < n; ++k) ASSERT_EQ(deck.MoveCard(part[k], position--), 1);
        }
    }

    int humanPlayAntes = 3;
    int discard = -1;
};
