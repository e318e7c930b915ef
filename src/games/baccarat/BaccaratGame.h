#pragma once
// The round flow of a baccarat game: the call for bets, each seat's bet
// (the human through the chips and the finished-betting dialog, a computer
// seat through BaccaratAI), the closing call, the deal, each seat's
// settlement with its reaction, and the talk about the shoe. It holds no
// cards and no money; BaccaratState answers every question. Each Tick is
// one step; a step that wants a line spoken stores it in the state and
// cues, and the next Tick speaks it first.

#include <cstdint>

#include "cards/ChosenLineInfo.h"
#include "engine/core/zebObject.h"

class BaccaratAI;
class BaccaratStage;
class BaccaratState;

// Speech requests (the state's line to speak).
enum BaccaratLine : int32_t {
    kBaccaratLineNone = -1,
    kBaccaratLineCallBets = 0,
    kBaccaratLineCloseBets = 1,
    kBaccaratLineResult = 2,
    kBaccaratLineBetBanker = 4,
    kBaccaratLineBetPlayer = 5,
    kBaccaratLineBetTie = 6,
    kBaccaratLineNatural = 7,
};
constexpr int kBaccaratSpeakerDealer = 4;
constexpr int kBaccaratSpeakerRandom = -1;
constexpr int kBaccaratDealerCallBets = 170000;
constexpr int kBaccaratDealerCloseBets = 170006;
constexpr int kBaccaratContinueTicks = 50;
constexpr int kBaccaratTutorialItems = 6;

class BaccaratGame : public zebObject {
public:
    BaccaratGame(BaccaratState& state, BaccaratAI& ai, BaccaratStage& stage);
    ~BaccaratGame() override;

    // Clears the step flags; 0 resets the state and cues at once, above 0
    // starts a new game after that many ticks.
    void StartGame(int ticks);
    void Tick();
    void PlaceBet(int seat);
    // Settles every bet of the seat; the line its result calls for.
    int ResolvePlayerBet(int seat);
    void HandleLineEvent();

    // The line a settled seat says, or asks a character to say about a
    // human seat; false when nothing is said. Draws the random source only
    // for a long streak.
    bool ChooseResultLine(int seat, ChosenLineInfo& info) const;

private:
    bool CharacterLine(int line, int seat, ChosenLineInfo& info) const;

    BaccaratState& state_;
    BaccaratAI& ai_;
    BaccaratStage& stage_;
    int32_t betsCalled_ = 0;
    int32_t computerPauseTaken_ = 0;
    int32_t bettingClosed_ = 0;
    int32_t shoeTalkDone_ = 0;
    int32_t lastBetsSaved_ = 0;
};

// Deals a coup from the state's shoe: two cards each (player first), then
// the third cards the drawing rules call for.
void BaccaratDealCoup(BaccaratState& state);
