#pragma once
// The Pai Gow room on the stud room, one class for both tables: the plain
// game (game 10) and the Fortune table (game 5), told apart by variation.
// It makes the Pai Gow state, game and display and keeps the game's globals.

#include <memory>

#include "games/studtable/StudRoom.h"

class PaiGowRoom : public StudRoom {
public:
    explicit PaiGowRoom(int variation);
    ~PaiGowRoom() override;

    int GetVariation() const { return variation_; }

protected:
    std::unique_ptr<StudState> MakeState() override;
    std::unique_ptr<StudGame> MakeGame(StudState& state, StudStage& stage) override;
    std::unique_ptr<StudDisplay> MakeDisplay(StudState& state, StudGame& game) override;
    const CasinoTutorialInfo* TutorialPage(int page) override;
    // Pai Gow has no payoffs item.
    void ShowPayoffs() override {}
    void SetGlobals(bool set) override;

private:
    const int variation_;
};
