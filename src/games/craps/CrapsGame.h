#pragma once
// The craps round flow: each roll a shooter, every seat's betting turn
// (0, 3, 2, 1), the throw, the stickman's number and winner calls, every
// seat's settlement (3, 2, 1, 0), the sweeps, the come bets travelling to
// their numbers, the plaques and the point; the characters' and the
// stickman's chatter between steps. Each Tick performs one pending step;
// every step ends by cueing the room script through the stage.

#include <cstdint>

class CrapsAI;
class CrapsStage;
class CrapsState;

// Chatter events of the round.
enum CrapsLineEvent : int {
    kCrapsEventGoingToRoll = 0,
    kCrapsEventBiggestResult = 1,
    kCrapsEventAfterBets = 2,
    kCrapsEventTournamentWon = 3,
    kCrapsEventNewShooter = 4,
    kCrapsEventThrowCall = 6,
    kCrapsEventCallNumber = 7,
    kCrapsEventOddsReturned = 8,
};

class CrapsGame {
public:
    // A flow with nothing around it: enough for the point step alone.
    explicit CrapsGame(CrapsState& state);
    CrapsGame(CrapsState& state, CrapsAI& ai, CrapsStage& stage);

    void Init() { started = 0; }
    // 0 resets the table and cues at once; above 0 after that many ticks.
    void StartGame(int delay);
    void Tick();
    void PlaceBet(int seat);
    void CheckBets(int seat);
    void HandleLineEvent();
    void TryToSetPoint();
    // Moves the stakes of undecided come and don't come bets to the rolled
    // number; the move records the stake the come odds are measured by.
    void TravelComeBets();

    int32_t started = 0;
    int32_t computerPause = 0;

private:
    void Raise(int event, int speaker);
    // Step after the dice are thrown.
    void TickAfterThrow();
    // Puts the stakes of undecided come and don't come bets on their numbers.
    void EndSweepComeBets();

    CrapsState& state_;
    CrapsAI* ai_;
    CrapsStage* stage_;

    int32_t goingToRollDone = 0;
    int32_t throwCallDone = 0;
    int32_t numberCalled = 0;
    int32_t puckMoved = 0;
    int32_t winnersCalled = 0;
    int32_t endChatterDone = 0;
    int32_t continueOffered = 0;
    int32_t losersSwept = 0;
    int32_t loserSweepEnded = 0;
    int32_t winnersSwept = 0;
    int32_t wonBetsCleared = 0;
    int32_t comeBetsSwept = 0;
    int32_t comeSweepEnded = 0;
    int32_t plaquesCleared = 0;
    int32_t tournamentChatterDone = 0;
    int32_t pointMoved = 0;
    int32_t lastBetsSaved = 0;
};
