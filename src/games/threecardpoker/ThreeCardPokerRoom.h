#pragma once
// The Three Card Poker room (game 15) on the stud room: it makes the Three
// Card Poker state, game and display, keeps the game's globals, and shows
// the pay tables for the payoffs item.

#include "games/studtable/room/StudRoom.h"

class ThreeCardPokerRoom : public StudRoom {
public:
    ThreeCardPokerRoom();
    ~ThreeCardPokerRoom() override;

protected:
    std::unique_ptr<StudState> MakeState() override;
    std::unique_ptr<StudGame> MakeGame(StudState& state, StudStage& stage) override;
    std::unique_ptr<StudDisplay> MakeDisplay(StudState& state, StudGame& game) override;
    const CasinoTutorialInfo* TutorialPage(int page) override;
    void ShowPayoffs() override;
    void SetGlobals(bool set) override;
};
