#pragma once
// A poker table held in memory, for tests and benchmarks of the computer
// players' decisions: seats with logical cards, banks, statuses, pot
// indexes, personalities and memories; the widow; a real PokerPot; stakes;
// a rule set; and a deck whose order the caller can stack. It sets up
// positions (deal, blinds, betting rounds, actions carried out at the limit
// stakes) but plays no whole hands: no showdown, no payment, no talk.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "poker/PokerPot.h"
#include "poker/PokerRules.h"
#include "poker/ai/holdem/PokerHoldemDecisionState.h"
#include "poker/ai/draw/PokerDrawDecisionState.h"
#include "poker/ai/core/PokerFamilyHandState.h"
#include "poker/ai/stud/PokerStudDecisionState.h"
#include "poker/ai/equity/PokerScenarioDeck.h"
#include "poker/ai/equity/PokerScenarioSeat.h"
#include "poker/ai/core/PokerTableView.h"

// The table's limits in chips (a chip is `lowChip` dollars).
struct PokerScenarioStakes {
    int lowChip = 1;
    int64_t ante = 5;
    int64_t blind = 5;
    int64_t first = 10;
    int64_t second = 20;
    int64_t limitMinimum = 10;
    int64_t limitFirstMaximum = 100;
    int64_t limitSecondMaximum = 200;
};

class PokerScenario : public PokerTableView, private PokerPotTable {
public:
    // 8 seats, or 7 at a tournament table; every seat a computer player of
    // personality 1 with $1,000, out of the hand. The table plays Texas
    // hold'em with the dealer button at seat 0.
    explicit PokerScenario(int seatsAtTable = 8);
    PokerScenario(const PokerScenario&) = delete;
    PokerScenario& operator=(const PokerScenario&) = delete;

    // Seat 0 to N - 1, or -1 for the widow; anything else is reported and gives the widow.
    PokerScenarioSeat& Seat(int seat);
    PokerScenarioDeck& Deck() { return deck_; }
    PokerScenarioStakes stakes;

    // Rule set 0 to 22; the casino's seven are their own master game.
    void Play(int ruleSet);
    void SetDealer(int seat) { dealer_ = seat; }
    // A tournament (0 to 7) in its round (1 to 3) with hands left; -1 ends it.
    void SetTournament(int tournament, int round = 1, int handsLeft = 30);

    // ---- Setting up a position -----------------------------------------------------------------
    // A new hand for these seats, in any order: they become ACTIVE with pot
    // indexes in seat order, every other seat NOTPLAYING; every hand and the
    // widow are emptied, the deck is whole again in suit order, the pot is
    // ready for them, their hold'em and draw decision states are stale as
    // after a deal, the draw is still to come and the first of them after
    // the dealer is current.
    void StartHand(std::initializer_list<int> seats);
    // Gives a seat (-1 the widow) these cards, taking them out of the deck.
    void GiveCards(int seat, const PokerHand& cards, bool faceUp = false);
    // Deals `cardsEach` cards from the top of the deck to every ACTIVE seat,
    // one at a time around the table from the seat after the dealer.
    void DealHoleCards(int cardsEach);
    // Turns `cards` more widow cards from the top of the deck.
    void DealWidow(int cards);
    // The hold'em blinds: heads-up one blind of the first bet size; else the
    // small blind and the big blind raising it to the first bet size, both
    // keeping their option. Opens the first betting round (one raise more
    // than usual for three or more) and makes the seat after the blinds current.
    int PostBlinds();
    // Opens a betting round at `firstSeat`, or when -1 at the first ACTIVE
    // seat after the dealer, and makes it current.
    void StartBettingRound(int firstSeat = -1, short maxRaises = PokerPot::kRaisesPerRound);
    // Carries out an action code (0 fold, 1 check, 2 bet, 3 call, 4 raise)
    // for the current seat, with `chips` for a bet or raise (0: the first bet
    // size before the turn, the second from it), takes the chips from its
    // bank and makes the next seat current. Returns the pot's result.
    int Act(int actionCode, int64_t chips = 0);
    // The first seat after `seat`, wrapping, whose status is `status`; -1 when none.
    int NextSeatWithStatus(int seat, int status) const;

    // ---- PokerTableView ---------------------------------------------------------------------------
    int GetNumberOfPlayersAtTable() const override { return seatCount_; }
    PokerSeatView* GetPokerPlayer(int seat) override;
    int GetPlayerWithPotIndex(int potIndex) override;
    PokerSeatView* GetPokerPlayerWithPotIndex(int potIndex) override;
    int GetCurrentPlayer() const override { return currentPlayer_; }
    void SetCurrentPlayer(int seat) override;
    PokerSeatView* GetCurrentPokerPlayer() override { return GetPokerPlayer(currentPlayer_); }
    PokerSeatView* GetWidow() override { return &widow_; }
    PokerPot& GetPot() override { return pot_; }
    int GetDealer() const override { return dealer_; }
    PokerHoldemDecisionState& GetHoldemDecisionState() override { return holdemState_; }
    PokerDrawDecisionState& GetDrawDecisionState() override { return drawState_; }
    PokerStudDecisionState& GetStudDecisionState() override { return studState_; }
    PokerHoldemHandState& GetHoldemHandState() override { return holdemHand_; }
    PokerDrawHandState& GetDrawHandState() override { return drawHand_; }
    PokerStudHandState& GetStudHandState() override { return studHand_; }
    const PokerGameRuleSet& GetRuleSet() const override { return rules_; }
    int GetMasterGameNumber() const override { return master_; }
    bool GetAutoAnte() const override { return false; }
    int GetLowChipAmount() const override { return stakes.lowChip; }
    int64_t GetAnteChipAmount() const override { return stakes.ante; }
    int64_t GetCasinoBlindChipAmount() const override { return stakes.blind; }
    int64_t GetCasinoFirstChipAmount() const override { return stakes.first; }
    int64_t GetCasinoSecondChipAmount() const override { return stakes.second; }
    int64_t GetLimitMinimumChipAmount() const override { return stakes.limitMinimum; }
    int64_t GetLimitFirstMaximumChipAmount() const override { return stakes.limitFirstMaximum; }
    int64_t GetLimitSecondMaximumChipAmount() const override { return stakes.limitSecondMaximum; }
    bool InATournament() const override { return tournament_ >= 0; }
    // 1 + the players with a larger bank; how far it trails the largest other bank.
    void GetCasinoTournamentPosition(short seat, short& place, long& trail) override;
    int GetCurrentTournament() const override { return tournament_; }
    int GetTournamentRound() const override { return tournament_ >= 0 ? tournamentRound_ : 0; }
    int GetTournamentHandsLeft() const override { return tournament_ >= 0 ? tournamentHandsLeft_ : 0; }

private:
    void OnBettingRoundStarted() override {}
    // Runs a pot action of the current seat, takes what it put in from its
    // bank and makes the seat the pot names next current.
    template <class Action>
    int Carry(Action action);

    int seatCount_;
    std::array<std::unique_ptr<PokerScenarioSeat>, 8> seats_;
    PokerScenarioSeat widow_;
    PokerScenarioDeck deck_;
    PokerPot pot_;
    PokerHoldemDecisionState holdemState_;
    PokerDrawDecisionState drawState_;
    PokerStudDecisionState studState_;
    PokerHoldemHandState holdemHand_;
    PokerDrawHandState drawHand_;
    PokerStudHandState studHand_;
    PokerGameRuleSet rules_;
    int master_ = 0;
    int dealer_ = 0;
    int currentPlayer_ = 0;
    int tournament_ = -1;
    int tournamentRound_ = 0;
    int tournamentHandsLeft_ = 0;
};
