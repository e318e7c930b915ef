#pragma once
// Let It Ride's round flow on the stud table's: its line events (0 a
// computer seat lets its bet ride, 1 takes it back, 2 a seat's result, 3 a
// community card turned, 4 the tournament, 5 the opening, 6 bets closed),
// two decision rounds each followed by a community card, its computer
// players and its advice.

#include <memory>

#include "games/studtable/flow/StudGame.h"

class LetItRideAI;
class LetItRideState;

enum LetItRideLine : int {
    kLetItRideLineRide = 0,
    kLetItRideLineTakeBack = 1,
    kLetItRideLineResult = 2,
    kLetItRideLineCommunityCard = 3,
    kLetItRideLineTournament = 4,
    kLetItRideLineOpening = 5,
    kLetItRideLineBetsClosed = 6,
};

class LetItRideGame : public StudGame {
public:
    LetItRideGame(LetItRideState& state, StudStage& stage);
    ~LetItRideGame() override;

    LetItRideAI& AI() { return *ai_; }
    // The comment on a turned community card: the seat whose hand improved
    // (2026), else the one whose hand got worse (2025).
    StudSpeech CommunityCardSpeech();

protected:
    void GetComputerBets(int seat, Money amounts[]) override;
    int GetComputerDecision(int seat) override;
    int GetAdvice(int seat) override;
    std::string GetStrategyText(int seat, int choice) override;
    std::string GetCurrentHandText(int seat) override;
    bool HumanDecisionLine(int choice, ChosenLineInfo& line) override;
    StudSpeech RevealSpeech() override { return {}; }
    StudSpeech OtherSpeech(int event, int speaker) override;
    bool NextDecisionRound() override;
    int OpeningDealerBase() override { return 170000; }
    int BetsClosedDealerBase() override { return 170006; }

private:
    LetItRideState& lirState_;
    std::unique_ptr<LetItRideAI> ai_;
};
