#pragma once
// The Four Card Poker room (game 6) on the stud room: it makes the Four
// Card Poker state, game and display, keeps the game's globals, carries
// the step after each decision (cue 2) with the human's discard panel,
// and shows the pay tables for the payoffs item.

#include <memory>

#include "games/studtable/room/StudRoom.h"

class FourCardPokerDiscardDialog;
class zebWatch;

class FourCardPokerRoom : public StudRoom {
public:
    FourCardPokerRoom();
    ~FourCardPokerRoom() override;

    bool HandleGameCue(int cue) override;
    // A change of players ends an open discard panel.
    void HandlePlayerChange(bool cleared, CIDEnum cid) override;
    // The open discard panel; null when none.
    FourCardPokerDiscardDialog* GetDiscardDialog();

protected:
    std::unique_ptr<StudState> MakeState() override;
    std::unique_ptr<StudGame> MakeGame(StudState& state, StudStage& stage) override;
    std::unique_ptr<StudDisplay> MakeDisplay(StudState& state, StudGame& game) override;
    const CasinoTutorialInfo* TutorialPage(int page) override;
    void ShowPayoffs() override;
    void SetGlobals(bool set) override;

private:
    void ShowDiscardDialog();
    // The panel goes (at the next pass) and the room forgets it.
    void DropDiscardDialog();
    FourCardPokerDiscardDialog* discardDialog_ = nullptr;
    std::unique_ptr<zebWatch> discardWatch_;
};
