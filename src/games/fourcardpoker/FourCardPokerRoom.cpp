/*
 * Joins Four Card Poker to the stud room: factory methods supply the game's own state, game and
 * display, and the globals mirror those objects while the room exists. After a decision the
 * script's cue comes to HandleGameCue, which lets the game take its step and opens the discard
 * panel if a human must choose a card. The panel's callback closes it, redraws and cues the script
 * again, so the round waits on that choice. A player change or the room's end also drops the
 * panel.
 */
#include "games/fourcardpoker/FourCardPokerRoom.h"

#include "casino/table/LiveFeature.h"
#include "games/fourcardpoker/FourCardPokerDiscardDialog.h"
#include "games/fourcardpoker/FourCardPokerDisplay.h"
#include "games/fourcardpoker/FourCardPokerGame.h"
#include "games/fourcardpoker/FourCardPokerGlobals.h"
#include "games/fourcardpoker/FourCardPokerPayoffs.h"
#include "games/fourcardpoker/FourCardPokerRules.h"
#include "games/fourcardpoker/FourCardPokerSetup.h"
#include "games/fourcardpoker/FourCardPokerState.h"
#include "games/fourcardpoker/FourCardPokerTutorialPages.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/rules/StudState.h"

FourCardPokerRoom* fourCardPokerRoom = nullptr;
FourCardPokerState* fourCardPokerState = nullptr;
FourCardPokerGame* fourCardPokerGame = nullptr;
FourCardPokerDisplay* fourCardPokerDisplay = nullptr;
FourCardPokerAI* fourCardPokerAI = nullptr;

FourCardPokerRoom::FourCardPokerRoom() : StudRoom(FourCardPokerSetup()) {
    fourCardPokerRoom = this;
    fourCardPokerState = nullptr;
    fourCardPokerGame = nullptr;
    fourCardPokerDisplay = nullptr;
    fourCardPokerAI = nullptr;
}

// The stud room deletes the objects; the globals go before they do.
FourCardPokerRoom::~FourCardPokerRoom() {
    DropDiscardDialog();
    SetGlobals(false);
}

std::unique_ptr<StudState> FourCardPokerRoom::MakeState() { return std::make_unique<FourCardPokerState>(*this); }

// The downcast holds only while the state passed in is the kind MakeState builds; the same goes
// for MakeDisplay.
std::unique_ptr<StudGame> FourCardPokerRoom::MakeGame(StudState& state, StudStage& stage) {
    return std::make_unique<FourCardPokerGame>(static_cast<FourCardPokerState&>(state), stage);
}

std::unique_ptr<StudDisplay> FourCardPokerRoom::MakeDisplay(StudState& state, StudGame& game) {
    return std::make_unique<FourCardPokerDisplay>(static_cast<FourCardPokerState&>(state), game);
}

const CasinoTutorialInfo* FourCardPokerRoom::TutorialPage(int page) { return &FourCardPokerTutorialPage(page); }

void FourCardPokerRoom::ShowPayoffs() { ShowFourCardPokerPayoffs(); }

// Setting copies whatever the room holds at that moment, so it must run again if the state, game
// or display is replaced.
void FourCardPokerRoom::SetGlobals(bool set) {
    if (!set) {
        fourCardPokerRoom = nullptr;
        fourCardPokerState = nullptr;
        fourCardPokerGame = nullptr;
        fourCardPokerDisplay = nullptr;
        fourCardPokerAI = nullptr;
        return;
    }
    fourCardPokerRoom = this;
    fourCardPokerState = static_cast<FourCardPokerState*>(GetState());
    auto* game = static_cast<FourCardPokerGame*>(GetGame());
    fourCardPokerGame = game;
    fourCardPokerDisplay = static_cast<FourCardPokerDisplay*>(GetDisplay());
    fourCardPokerAI = game ? &game->AI() : nullptr;
}

bool FourCardPokerRoom::HandleGameCue(int cue) {
    if (cue != kFourCardPokerDecisionCue) return false;
    auto* game = static_cast<FourCardPokerGame*>(GetGame());
    // DecisionStep comes first because it also carries out the computer seat's play; the last test
    // keeps a repeated cue from opening a second panel.
    if (game && game->DecisionStep() && !GetDiscardDialog()) ShowDiscardDialog();
    return true;
}

void FourCardPokerRoom::HandlePlayerChange(bool cleared, CIDEnum cid) {
    DropDiscardDialog();
    StudRoom::HandlePlayerChange(cleared, cid);
}

FourCardPokerDiscardDialog* FourCardPokerRoom::GetDiscardDialog() { return LiveFeature(discardDialog_, discardWatch_); }

void FourCardPokerRoom::ShowDiscardDialog() {
    auto* state = static_cast<FourCardPokerState*>(GetState());
    StudDisplay* display = GetDisplay();
    if (!state || !display) return;
    auto* dialog = new FourCardPokerDiscardDialog(*state, *display, [this] {
        DropDiscardDialog();
        ShowAll();
        CueScript();
    });
    dialog->Init(kFourCardPokerSeatCards, 1);
    KeepFeature(discardDialog_, discardWatch_, dialog);
    dialog->Show();
}

void FourCardPokerRoom::DropDiscardDialog() {
    // Fetch the panel before clearing the fields, since GetDiscardDialog reads both of them.
    FourCardPokerDiscardDialog* dialog = GetDiscardDialog();
    discardDialog_ = nullptr;
    discardWatch_.reset();
    // The plane goes at the next pass: its own click may be running.
    if (dialog) dialog->Delete();
}
