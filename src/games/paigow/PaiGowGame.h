#pragma once
// Pai Gow's round on the stud table's phase machine: the banker chosen,
// the dealer's call for bets, betting in the walk 3, 1, 0, 2 (the dealer's
// own stake last when a player banks), the deal, each hand set (the house
// way for the computer seats and the dealer, the human on the table),
// settlement with each seat's Fortune bet, the envy steps, the tournament
// line and the end of the round. One step per Tick.

#include <string>

#include "games/paigow/PaiGowState.h"
#include "games/paigow/PaiGowTableView.h"
#include "games/studtable/flow/StudGame.h"

// Line events.
enum PaiGowLineEvent : int {
    kPaiGowSplitComment = 0,
    kPaiGowTournamentLine = 1,
    kPaiGowResultComment = 2,
    kPaiGowPlaceBets = 3,
    kPaiGowDealerSplit = 4,
    kPaiGowDealerResult = 5,
};

// Round flags beyond the shared ones.
enum PaiGowRoundFlag : int {
    kPaiGowBetsCalled = 10,
    kPaiGowSplitPause = 11,
    kPaiGowBankerNetCleared = 12,
    kPaiGowPracticeWarning = 13,
};

class PaiGowGame : public StudGame, private PaiGowBettingView {
public:
    PaiGowGame(PaiGowState& state, StudStage& stage);
    ~PaiGowGame() override;

    void SelectTheBankerForThisGame();
    void DealerSaysPlaceBets();
    void PlaceBet(int seat) override;
    void SelectHands(int seat);
    // False when practice mode held the split back (the strategy shows).
    bool DoPostHandSelection(int seat);
    // The human confirms the two chosen cards: an illegal split is refused
    // and cleared; a legal one is taken and the round goes on. False when
    // the split was not taken.
    bool HumanConfirmsSplit(int seat);
    void ResolvePlayerBet(int seat) override;
    void ResolvePlayerBonusBet(int seat, int step);
    // The house way's two cards of the current human seat become the hint.
    bool DoHint();
    // The tutorial's current-hand text for the seat.
    std::string CurrentHandText(int seat);

protected:
    bool RoundStep() override;
    StudSpeech OtherSpeech(int event, int speaker) override;

    // Unused by Pai Gow's own steps; the phase machine's hooks want them.
    void GetComputerBets(int, Money amounts[]) override {}
    int GetComputerDecision(int) override { return 0; }
    int GetAdvice(int) override { return 0; }
    std::string GetStrategyText(int seat, int) override { return CurrentHandText(seat); }
    std::string GetCurrentHandText(int seat) override { return CurrentHandText(seat); }
    bool HumanDecisionLine(int, ChosenLineInfo&) override { return false; }
    StudSpeech RevealSpeech() override { return {}; }
    int OpeningDealerBase() override { return 52050; }
    int BetsClosedDealerBase() override { return 52050; }

private:
    // The computer players' betting view.
    int GetMinDollarBet() const override;
    int GetMaxDollarBet() const override;
    bool InATournament() const override;
    int GetTournamentLength() const override;
    int GetTournamentHand() const override;
    Money GetHighestScoreInTournament() const override;
    Money GetAmountLeadingTournamentBy() const override;
    int GetBankDollars(int seat) const override;
    int GetStreak(int seat) const override;
    int GetAINumber(int seat) const override;

    StudSpeech ResultComment(int seat);

    PaiGowState& pg_;
};
