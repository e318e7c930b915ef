#pragma once
// The Caribbean Stud room (game 3) on the stud room: it makes the
// Caribbean Stud state, game and display, keeps the game's globals, takes
// the jackpot coin in and out of the slots (click and right click), keeps
// a coin without an ante from finishing betting, and shows the pay tables
// for the payoffs item.

#include "games/studtable/room/StudRoom.h"

class CaribbeanStudRoom : public StudRoom {
public:
    CaribbeanStudRoom();
    ~CaribbeanStudRoom() override;

    // The coin slots: a slot's ID is its seat.
    void DoClick(int id) override;
    void DoRightClick(int id) override;
    void FinishedBetting() override;

protected:
    std::unique_ptr<StudState> MakeState() override;
    std::unique_ptr<StudGame> MakeGame(StudState& state, StudStage& stage) override;
    std::unique_ptr<StudDisplay> MakeDisplay(StudState& state, StudGame& game) override;
    const CasinoTutorialInfo* TutorialPage(int page) override;
    void ShowPayoffs() override;
    void SetGlobals(bool set) override;
};
