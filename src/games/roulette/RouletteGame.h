#pragma once
// The round of roulette: the call for bets, each seat's betting turn, the
// close of betting, the spin, the call of the number, the settling of every
// seat, the remarks, the sweeping of the chips, the pause for the user and
// the step of a tournament. Each Tick does one step and returns after
// cueing the room script or handing it to a picture, dialog or line.

#include <cstdint>

#include "cards/ChosenLineInfo.h"
#include "engine/core/zebObject.h"

class RouletteAI;
class RouletteStage;
class RouletteState;

// Speech events.
enum RouletteLineEvent : int32_t {
    kRouletteEventNone = -1,
    kRouletteEventComputerBet = 0,
    kRouletteEventResults = 1,
    kRouletteEventTournament = 2,
    kRouletteEventCallBets = 3,
    kRouletteEventCloseBets = 4,
    kRouletteEventNumber = 5,
};
constexpr int kRouletteCallBetsLine = 50100;
constexpr int kRouletteCloseBetsLine = 50125;
constexpr int kRouletteZeroLine = 50072;
constexpr int kRouletteDoubleZeroLine = 50073;
constexpr int kRouletteTutorialItems = 7;

// The croupier's line base for a pocket.
int RouletteNumberLine(int pocket);
// Ends a spin on the stop cel: the pocket becomes the winning number and
// joins the history.
void RouletteFinishSpin(RouletteState& state, int stopCel);

class RouletteGame : public zebObject {
public:
    RouletteGame(RouletteState& state, RouletteAI& ai, RouletteStage& stage);

    void StartGame();
    void Tick();
    void PlaceBet(int seat);
    void CheckBets(int seat);
    void HandleLineEvent();
    int GetRandomBetLine(int seat);

    // What event 0, 1 or 2 would say; false when no row applies. Draws the
    // random source as the event does.
    bool ChooseLine(int event, ChosenLineInfo& info);

    // Told by the casino layer that the seat's bank was reset.
    void SeatBankWasReset(int seat);

private:
    RouletteState& state_;
    RouletteAI& ai_;
    RouletteStage& stage_;
    int32_t betsCalled_ = 0;
    int32_t computerPaused_ = 0;
    int32_t bettingClosed_ = 0;
    int32_t numberCalled_ = 0;
    int32_t resultsRemarked_ = 0;
    int32_t roundClosed_ = 0;
    int32_t tournamentRemarked_ = 0;
    int32_t tournamentAdvanced_ = 0;
};
