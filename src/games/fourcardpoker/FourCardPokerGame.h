#pragma once
// Four Card Poker's round flow on the stud table's: its line events (0 a
// computer seat plays, 1 folds, 2 a seat's result, 3 the tournament, 4 the
// opening, 5 bets closed; the dealer's reveal and a winning Aces Up shown
// before its seat's settlement are silent), its computer players, its
// advice, the human's play bet put down while the action dialog shows, and
// the step after each decision (the room script's cue 2) in which a seat
// that plays keeps four cards.

#include <memory>

#include "games/studtable/flow/StudGame.h"

class FourCardPokerAI;
class FourCardPokerState;

enum FourCardPokerLine : int {
    kFourCardPokerLinePlay = 0,
    kFourCardPokerLineFold = 1,
    kFourCardPokerLineResult = 2,
    kFourCardPokerLineTournament = 3,
    kFourCardPokerLineOpening = 4,
    kFourCardPokerLineBetsClosed = 5,
};

class FourCardPokerGame : public StudGame {
public:
    FourCardPokerGame(FourCardPokerState& state, StudStage& stage);
    ~FourCardPokerGame() override;

    FourCardPokerAI& AI() { return *ai_; }
    void SelectAction(int seat) override;

    // After the current seat's decision: a fold goes on with the round; a
    // computer seat that plays keeps its best four and goes on; a human
    // who plays chooses the card to throw away (true: the discard dialog
    // is wanted, and its OK goes on).
    bool DecisionStep();

protected:
    void GetComputerBets(int seat, Money amounts[]) override;
    int GetComputerDecision(int seat) override;
    int GetAdvice(int seat) override;
    std::string GetStrategyText(int seat, int choice) override;
    std::string GetCurrentHandText(int seat) override;
    bool HumanDecisionLine(int choice, ChosenLineInfo& line) override;
    StudSpeech RevealSpeech() override { return {}; }
    bool AnnouncementQuery(int seat) override;
    StudSpeech OtherSpeech(int event, int speaker) override;
    int OpeningDealerBase() override { return 170000; }
    int BetsClosedDealerBase() override { return 170006; }
    int DecisionCue() override;
    bool RefuseHumanChoice(int seat, int choice) override;
    bool ChipsWhileDeciding() override { return true; }

private:
    FourCardPokerState& fcpState_;
    std::unique_ptr<FourCardPokerAI> ai_;
};
