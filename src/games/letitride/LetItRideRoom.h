#pragma once
// The Let It Ride room (game 9) on the stud room: it makes the Let It Ride
// state, game and display and keeps the game's globals.

#include "games/studtable/room/StudRoom.h"

class LetItRideRoom : public StudRoom {
public:
    LetItRideRoom();
    ~LetItRideRoom() override;

protected:
    std::unique_ptr<StudState> MakeState() override;
    std::unique_ptr<StudGame> MakeGame(StudState& state, StudStage& stage) override;
    std::unique_ptr<StudDisplay> MakeDisplay(StudState& state, StudGame& game) override;
    const CasinoTutorialInfo* TutorialPage(int page) override;
    // The pay table is printed on the felt.
    void ShowPayoffs() override {}
    void SetGlobals(bool set) override;
};
