/*
 * Fits Three Card Poker into the shared stud room by supplying the factories for its state, game
 * and display, and publishes the resulting objects through global pointers. The globals own
 * nothing: SetGlobals(true) copies them from the base room's getters and SetGlobals(false) clears
 * them, so they can be used only between those two calls.
 */
#include "games/threecardpoker/ThreeCardPokerRoom.h"

#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/rules/StudState.h"
#include "games/threecardpoker/ThreeCardPokerDisplay.h"
#include "games/threecardpoker/ThreeCardPokerGame.h"
#include "games/threecardpoker/ThreeCardPokerGlobals.h"
#include "games/threecardpoker/ThreeCardPokerPayoffs.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"
#include "games/threecardpoker/ThreeCardPokerState.h"
#include "games/threecardpoker/ThreeCardPokerTutorialPages.h"

ThreeCardPokerRoom* threeCardPokerRoom = nullptr;
ThreeCardPokerState* threeCardPokerState = nullptr;
ThreeCardPokerGame* threeCardPokerGame = nullptr;
ThreeCardPokerDisplay* threeCardPokerDisplay = nullptr;
ThreeCardPokerAI* threeCardPokerAI = nullptr;

ThreeCardPokerRoom::ThreeCardPokerRoom() : StudRoom(ThreeCardPokerSetup()) {
    // A base constructor cannot reach this class's Make overrides, so only the room itself can be
    // published here; the rest stay null until SetGlobals(true).
    threeCardPokerRoom = this;
    threeCardPokerState = nullptr;
    threeCardPokerGame = nullptr;
    threeCardPokerDisplay = nullptr;
    threeCardPokerAI = nullptr;
}

// The stud room deletes the objects; the globals go before they do.
ThreeCardPokerRoom::~ThreeCardPokerRoom() { SetGlobals(false); }

std::unique_ptr<StudState> ThreeCardPokerRoom::MakeState() { return std::make_unique<ThreeCardPokerState>(*this); }

std::unique_ptr<StudGame> ThreeCardPokerRoom::MakeGame(StudState& state, StudStage& stage) {
    // The downcast is unchecked and relies on the state passed in being the one MakeState built.
    return std::make_unique<ThreeCardPokerGame>(static_cast<ThreeCardPokerState&>(state), stage);
}

std::unique_ptr<StudDisplay> ThreeCardPokerRoom::MakeDisplay(StudState& state, StudGame& game) {
    return std::make_unique<ThreeCardPokerDisplay>(static_cast<ThreeCardPokerState&>(state), game);
}

const CasinoTutorialInfo* ThreeCardPokerRoom::TutorialPage(int page) { return &ThreeCardPokerTutorialPage(page); }

void ThreeCardPokerRoom::ShowPayoffs() { ShowThreeCardPokerPayoffs(); }

void ThreeCardPokerRoom::SetGlobals(bool set) {
    if (!set) {
        threeCardPokerRoom = nullptr;
        threeCardPokerState = nullptr;
        threeCardPokerGame = nullptr;
        threeCardPokerDisplay = nullptr;
        threeCardPokerAI = nullptr;
        return;
    }
    threeCardPokerRoom = this;
    // The getters return base types; these casts hold because the Make methods above create
    // exactly these classes.
    threeCardPokerState = static_cast<ThreeCardPokerState*>(GetState());
    auto* game = static_cast<ThreeCardPokerGame*>(GetGame());
    threeCardPokerGame = game;
    threeCardPokerDisplay = static_cast<ThreeCardPokerDisplay*>(GetDisplay());
    // The AI is reached through the game, so without a game there is none to publish.
    threeCardPokerAI = game ? &game->AI() : nullptr;
}
