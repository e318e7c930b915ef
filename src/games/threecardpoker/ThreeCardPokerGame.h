#pragma once
// Three Card Poker's round flow on the stud table's: its line events
// (0 a computer seat plays, 1 folds, 2 a seat's result, 3 the tournament,
// 4 the opening, 5 bets closed, 6 the dealer's reveal with or without a
// qualifying hand, 7 a winning Pair Plus announced), its computer players
// and its advice.

#include <memory>

#include "games/studtable/flow/StudGame.h"

class ThreeCardPokerAI;
class ThreeCardPokerState;

enum ThreeCardPokerLine : int {
    kThreeCardPokerLinePlay = 0,
    kThreeCardPokerLineFold = 1,
    kThreeCardPokerLineResult = 2,
    kThreeCardPokerLineTournament = 3,
    kThreeCardPokerLineOpening = 4,
    kThreeCardPokerLineBetsClosed = 5,
    kThreeCardPokerLineReveal = 6,
    kThreeCardPokerLinePairPlus = 7,
};

class ThreeCardPokerGame : public StudGame {
public:
    ThreeCardPokerGame(ThreeCardPokerState& state, StudStage& stage);
    ~ThreeCardPokerGame() override;

    ThreeCardPokerAI& AI() { return *ai_; }

protected:
    void GetComputerBets(int seat, Money amounts[]) override;
    int GetComputerDecision(int seat) override;
    int GetAdvice(int seat) override;
    std::string GetStrategyText(int seat, int choice) override;
    std::string GetCurrentHandText(int seat) override;
    bool HumanDecisionLine(int choice, ChosenLineInfo& line) override;
    StudSpeech RevealSpeech() override;
    bool AnnouncementQuery(int seat) override;
    StudSpeech AnnouncementSpeech() override;
    StudResultSituations ResultSituations(int seat) override;
    StudSpeech OtherSpeech(int event, int speaker) override;
    int OpeningDealerBase() override { return 170000; }
    int BetsClosedDealerBase() override { return 170006; }

private:
    ThreeCardPokerState& tcpState_;
    std::unique_ptr<ThreeCardPokerAI> ai_;
};
