#pragma once
// A hold'em table for the decision tests: seats with logical cards, a
// personality and a memory on the fake table, a widow, and a pot whose turn
// the table follows.

#include <memory>
#include <string>
#include <vector>

#include "PokerTestSupport.h"
#include "poker/table/room/FakePokerTable.h"
#include "poker/PokerPot.h"
#include "poker/ai/holdem/PokerHoldemDecisionState.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerSeatView.h"

namespace pokertest {

class TestSeat : public PokerSeatView {
public:
    explicit TestSeat(int seatNumber) : seat(seatNumber) {}

    int status = ACTIVE;
    int potIndex = -1;
    int type = COMPUTER;
    int seat;
    int bank = 10000;
    PokerHand hand;
    PokerPersonality personality;
    PokerMemory memory{8};

    int GetPlayerStatus() const override { return status; }
    int GetPlayerPotIndex() const override { return potIndex; }
    int GetPlayerType() override { return type; }
    int GetSeatNumber() const override { return seat; }
    int GetBank() override { return bank; }
    PokerHand GetLogicalHand() override { return hand; }
    PokerHand GetLogicalBitchWildHand() override { return hand; }
    PokerHand GetLogicalBaseballHand() override { return hand; }
    PokerHand GetLogicalCrissCrossWidow(bool, short) override { return hand; }
    PokerHand GetLogicalPartialCincinnatiWidow(short) override { return hand; }
    PokerHand GetLogicalStudHandShowing() override { return hand; }
    PokerHand GetLogicalStudHandHoleCards() override { return hand; }
    PokerHand GetLogicalBaseballHandShowing() override { return hand; }
    PokerPersonality& GetPersonality() override { return personality; }
    PokerMemory& GetMemory() override { return memory; }
};

// Betting rules of the rule set: 0 casino, 1 home.
inline void SetBettingRules(FakePokerTable& table, int rules) { table.rules.SetBettingRules(rules); }

class HoldemTable {
public:
    // `holes` one text per seat ("As Kd"), seats 0.. in order, each with its
    // pot index; `board` the widow's cards. Every seat plays strategy `strategy`.
    HoldemTable(const std::vector<std::string>& holes, const std::string& board, int strategy = 1)
        : widow(-1) {
        for (size_t i = 0; i < holes.size(); ++i) {
            seats.push_back(std::make_unique<TestSeat>(static_cast<int>(i)));
            TestSeat& s = *seats.back();
            s.hand = Hand(holes[i]);
            s.potIndex = static_cast<int>(i);
            s.personality.SetPrimaryStrategy(strategy);
            table.seats.push_back(&s);
        }
        widow.hand = Hand(board);
        table.widow = &widow;
        table.pot.Initialize(static_cast<short>(holes.size()));
    }

    // A betting round starting at `first` with `cap` raises; the table's turn follows the pot's.
    void StartRound(short first, short cap = PokerPot::kRaisesPerRound) {
        table.pot.StartBettingRound(first, cap);
        Follow();
    }
    // Applies a pot action result and makes the next seat the table's current one.
    void Follow() { table.currentPlayer = table.pot.GetCurrentPlayer(); }

    // Carries out an action code at the pot for the seat whose turn it is.
    void Act(int action, int64_t chips = 10) {
        PokerPot& pot = table.pot;
        switch (action) {
            case 0: pot.Fold(); seats[static_cast<size_t>(table.currentPlayer)]->status = PokerSeatView::FOLDED; break;
            case 1: pot.Check(); break;
            case 2: pot.Bet(chips); break;
            case 3: pot.Call(); break;
            case 4: pot.Raise(chips); break;
            default: break;
        }
        Follow();
    }

    TestSeat& Seat(int i) { return *seats[static_cast<size_t>(i)]; }
    PokerHoldemDecisionState::Seat& State(int i) { return *table.holdemState.GetSeat(i); }

    FakePokerTable table;
    std::vector<std::unique_ptr<TestSeat>> seats;
    TestSeat widow;
};

}  // namespace pokertest
