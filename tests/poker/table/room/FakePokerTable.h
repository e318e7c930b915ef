/*
 * Stands in for the table side of the PokerTableView interface, so a seat can be driven without
 * dealing or betting. A test puts seats in the vector, picks a variant with Play and sets the
 * fields it cares about; the overrides then read those fields at each call, so a change shows at
 * once. The pot and the family states are real objects handed out by reference, so what a seat
 * writes there stays for the test to read.
 */
#pragma once
// A poker table for the seat tests: its answers are plain fields the test
// sets, its seats are whatever the test hands it, and it writes down the
// current player it was given.

#include <cstdint>
#include <vector>

#include "poker/PokerPot.h"
#include "poker/PokerRules.h"
#include "poker/ai/holdem/PokerHoldemDecisionState.h"
#include "poker/ai/draw/PokerDrawDecisionState.h"
#include "poker/ai/core/PokerFamilyHandState.h"
#include "poker/ai/stud/PokerStudDecisionState.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

class FakePokerTable : public PokerTableView {
public:
    // Independent of seats.size(): with the default 8 and an empty vector, a loop over the seat
    // count gets nullptr for every seat.
    int seatCount = 8;
    // The pointers are borrowed, so whoever owns the seats must keep them alive while the table is
    // asked about them.
    std::vector<PokerSeatView*> seats;  // by seat index; null for none
    PokerSeatView* widow = nullptr;
    int currentPlayer = 0;
    int dealer = 0;
    PokerGameRuleSet rules;
    int master = 0;
    bool autoAnte = false;
    int lowChip = 1;
    int64_t ante = 5, blind = 5, first = 10, second = 20;
    int64_t limitMin = 10, limitFirstMax = 100, limitSecondMax = 200;
    bool inTournament = false;
    int tournament = -1, tournamentRound = 0, handsLeft = 0;
    short place = 1;
    long trail = 0;

    // Plays a rule set, as the table does when a game is chosen.
    void Play(int variant) {
        // Both fields must change together, as a seat can ask for the rule set or for the bare
        // number; setting master alone leaves the old rules in force.
        rules.SetGameRules(variant);
        master = variant;
    }

    int GetNumberOfPlayersAtTable() const override { return seatCount; }
    PokerSeatView* GetPokerPlayer(int seat) override {
        // The range test comes before the cast to size_t, so -1 yields nullptr instead of a huge
        // index.
        return seat >= 0 && seat < static_cast<int>(seats.size()) ? seats[static_cast<size_t>(seat)] : nullptr;
    }
    // The lowest seat wins when two share an index: with seats {null, A, B} and both A and B at
    // pot index 2, asking for 2 returns 1. The widow is not searched unless it is also in the
    // vector.
    int GetPlayerWithPotIndex(int potIndex) override {
        for (size_t s = 0; s < seats.size(); ++s)
            if (seats[s] && seats[s]->GetPlayerPotIndex() == potIndex) return static_cast<int>(s);
        return -1;
    }
    PokerSeatView* GetPokerPlayerWithPotIndex(int potIndex) override {
        // A failed search passes -1 on, which GetPokerPlayer turns into nullptr.
        return GetPokerPlayer(GetPlayerWithPotIndex(potIndex));
    }
    int GetCurrentPlayer() const override { return currentPlayer; }
    void SetCurrentPlayer(int seat) override { currentPlayer = seat; }
    PokerSeatView* GetCurrentPokerPlayer() override { return GetPokerPlayer(currentPlayer); }
    PokerSeatView* GetWidow() override { return widow; }
    PokerPot& GetPot() override { return pot; }
    int GetDealer() const override { return dealer; }
    PokerHoldemDecisionState& GetHoldemDecisionState() override { return holdemState; }
    PokerDrawDecisionState& GetDrawDecisionState() override { return drawState; }
    PokerStudDecisionState& GetStudDecisionState() override { return studState; }
    PokerHoldemHandState& GetHoldemHandState() override { return holdemHand; }
    PokerDrawHandState& GetDrawHandState() override { return drawHand; }
    PokerStudHandState& GetStudHandState() override { return studHand; }
    const PokerGameRuleSet& GetRuleSet() const override { return rules; }
    int GetMasterGameNumber() const override { return master; }
    bool GetAutoAnte() const override { return autoAnte; }
    int GetLowChipAmount() const override { return lowChip; }
    int64_t GetAnteChipAmount() const override { return ante; }
    int64_t GetCasinoBlindChipAmount() const override { return blind; }
    int64_t GetCasinoFirstChipAmount() const override { return first; }
    int64_t GetCasinoSecondChipAmount() const override { return second; }
    int64_t GetLimitMinimumChipAmount() const override { return limitMin; }
    int64_t GetLimitFirstMaximumChipAmount() const override { return limitFirstMax; }
    int64_t GetLimitSecondMaximumChipAmount() const override { return limitSecondMax; }
    bool InATournament() const override { return inTournament; }
    // The player asked about is ignored, so everyone gets the same place and trail.
    void GetCasinoTournamentPosition(short, short& seatPlace, long& seatTrail) override {
        seatPlace = place;
        seatTrail = trail;
    }
    int GetCurrentTournament() const override { return tournament; }
    int GetTournamentRound() const override { return tournamentRound; }
    int GetTournamentHandsLeft() const override { return handsLeft; }

    PokerPot pot;
    PokerHoldemDecisionState holdemState;
    PokerDrawDecisionState drawState;
    PokerStudDecisionState studState;
    PokerHoldemHandState holdemHand;
    PokerDrawHandState drawHand;
    PokerStudHandState studHand;
};
